/*
 * Checks the formula language from source text to result: operators, functions, error codes,
 * compiler messages, and the text a stored formula is written back as. Most tests go through a
 * fixture whose fake form holds a few named fields and one result field, which each formula in
 * turn replaces. A formula is compiled, calculated and read back, so a case covers the parser, the
 * evaluator and the writer together. The last test stands apart and checks the reader that turns
 * the start of a text into a number.
 */
#include "formula/decimal_text.h"
#include "formula/fake_form.h"

namespace {

struct Case {
  std::string formula;
  std::string expected;
};

// Ids follow the order of the Add calls, and the ranges in the tests rely on it: One, Two and
// Three are R[1..3], Broken is 4, the field named 77 is 8 and Result is 9. A field inserted in the
// middle would shift these ranges.
class FormulaLanguageTest : public testing::Test {
 protected:
  FormulaLanguageTest() {
    form_.Add("One", FORMULA_VALUE::Number(1));
    form_.Add("Two", FORMULA_VALUE::Number(2));
    form_.Add("Three", FORMULA_VALUE::Text("3x"));
    form_.Add("Broken", FORMULA_VALUE::Error());
    form_.Add("Name", FORMULA_VALUE::Text("Nancy"));
    form_.Add("Marked", FORMULA_VALUE::Text("a\33B01\33b\33Xlink\33c\33X12\33d\33Xopen"));
    form_.Add("Long", FORMULA_VALUE::Text(std::string(600, 'x').c_str()));
    form_.Add("77", FORMULA_VALUE::Number(5));
    result_ = form_.Add("Result");
  }

  // Runs each formula twice, first as given and then from the text that FormulaOf writes for it.
  // Both must give the same value, and the second writing must equal the first, so a writer that
  // drops a needed bracket or changes a constant fails here even if the first result was right.
  void ExpectValues(std::initializer_list<Case> cases) {
    for (const auto& [formula, expected] : cases) {
      ASSERT_EQ(form_.Compile(result_, formula), "") << formula;
      form_.CalculateAll();
      EXPECT_EQ(form_.ValueOf(result_), expected) << formula;

      const std::string text = form_.FormulaOf(result_);
      ASSERT_EQ(form_.Compile(result_, text), "") << text;
      form_.CalculateAll();
      EXPECT_EQ(form_.ValueOf(result_), expected) << formula << " written back as " << text;
      EXPECT_EQ(form_.FormulaOf(result_), text);
    }
  }

  FakeForm form_;
  uint16_t result_;
};

// clang-format off

TEST_F(FormulaLanguageTest, Operators) {
  // Several cases fix precedence by a result that another grouping would change. Powers group from
  // the left, (2^3)^2 = 64 and not 512, and a sign binds tighter than a power, so -2^2 is 4. 0=1<0
  // is 0=(1<0), hence 1. Texts that both read as numbers compare as numbers, which puts "10" above
  // "9"; otherwise their bytes decide, taken as unsigned. A field named 77 wins over the number
  // 77.
  ExpectValues({
      {"1+2*3", "7"}, {"(1+2)*3", "9"}, {"8-3-2", "3"}, {"8/4/2", "1"}, {"2^3^2", "64"}, {"-2^2", "4"}, {"2*-3", "-6"},
      {"--5", "5"}, {"-+-2", "2"}, {"1--2", "3"}, {"-0", "0"}, {"50%", "0.5"}, {"1 2", "12"}, {"1.2.3", "1.2"},
      {"1e+2+1", "101"}, {"77", "5"}, {"+Three", "3"}, {"Name+1", "1"}, {"R[1..2]", "range"},
      {"1=1", "1"}, {"1<>1", "0"}, {"1<2", "1"}, {"1>2", "0"}, {"2<=2", "1"}, {"1>=2", "0"}, {"0=1<0", "1"},
      {"1#OR#0#AND#0", "1"}, {"2#and#0", "0"}, {"#NOT#1=2", "0"}, {"#not#0", "1"},
      {R"("10">"9")", "1"}, {R"("1.0"="1")", "1"}, {R"("1.0.0"="1.0")", "0"}, {R"("a"<"B")", "0"},
      {"\"\xE9\">\"z\"", "1"}, {"Three=3", "1"},
  });
}

// When both operands fail, the left one's error is the result, so swapping 1/0 and SQRT(-1)
// changes the code. A result too small for a double becomes 0 and is no error.
TEST_F(FormulaLanguageTest, ErrorsTravelToTheResult) {
  ExpectValues({
      {"1/0", "#100"}, {"1+(1/0)", "#100"}, {"1/0+SQRT(-1)", "#100"}, {"SQRT(-1)+1/0", "#101"}, {"Broken*0", "#0"},
      {"(-8)^0.5", "#33"}, {"10^400", "#34"}, {"0^-1", "#34"}, {"10^-400", "0"}, {"EXP(1000)", "#36015"},
      {"EXP(-1000)", "0"}, {"-1e308*10", "#36015"}, {"1e999", "#36015"}, {"ERR()", "#36010"},
  });
}

// MOD takes the sign of the dividend, INT rounds down, and ROUND takes halves away from zero.
// 2.675 still rounds to 2.67 because the nearest double lies just below it. ATAN2 takes x before
// y, so (-1,1) is 135 degrees.
TEST_F(FormulaLanguageTest, Mathematics) {
  ExpectValues({
      {"ABS(-2)", "2"}, {"INT(-2.5)", "-3"}, {"MOD(-7,3)", "-1"}, {"MOD(7,-3)", "1"}, {"MOD(5,0)", "#100"},
      {"SQRT(16)", "4"}, {"EXP(1)", "2.71828182846"}, {"LN(EXP(2))", "2"}, {"LN(0)", "#101"}, {"LOG(1000)", "3"},
      {"LOG(-1)", "#101"}, {"PI()=3.141592653589794", "1"}, {"SIN(RADIANS(30))", "0.5"}, {"COS(PI())", "-1"},
      {"TAN(PI()/4)", "1"}, {"DEGREES(ACOS(0.5))", "60"}, {"DEGREES(ASIN(0.5))", "30"}, {"DEGREES(ATAN(1))", "45"},
      {"ACOS(2)", "#101"}, {"ASIN(-2)", "#101"}, {"DEGREES(ATAN2(-1,1))", "135"}, {"ATAN2(0,0)", "#101"},
      {"ROUND(2.5,0)", "3"}, {"ROUND(-0.5,0)", "-1"}, {"ROUND(2.675,2)", "2.67"}, {"ROUND(0.125,2)", "0.13"},
      {"ROUND(0.349,2)=0.35", "1"}, {"ROUND(1234.5678,-2)", "1200"}, {"ROUND(2500000,-6)", "3000000"},
      {"ROUND(1e300,15)=1e300", "1"}, {"ROUND(1,16)", "#101"},
      {"RAND()>=0#AND#RAND()<1#AND#RAND()<>RAND()", "1"},
  });
}

// Day 2 is 1 January 1900, and 1900 has no 29 February, so 1 March is 2 + 31 + 28 = 61. YEAR
// counts from 1900. The fraction of a day is kept by DATE but dropped from its year and month.
// HOUR rounds first, so the last instant of a day gives 24, not 0.
TEST_F(FormulaLanguageTest, DatesAndTimes) {
  ExpectValues({
      {"DATE(1900,1,1)", "2"}, {"DATE(1900,3,1)", "61"}, {"DATE(1900,2,29)", "#101"}, {"DATE(2000,2,29)", "36585"},
      {"DATE(97,1,1)", "35431"}, {"DATE(1997.5,1.5,1.5)", "35431.5"}, {"DATE(2078,12,31)", "65380"},
      {"DATE(2079,1,1)", "#101"}, {"DATE(1997,13,1)", "#101"}, {"DATE(1997,1,0)", "#101"},
      {"DAY(60)", "28"}, {"DAY(32.75)", "31"}, {"MONTH(61)", "3"}, {"YEAR(DATE(2005,6,1))", "105"},
      {"DAY(1)", "#101"}, {"MONTH(65380.9)", "12"}, {"YEAR(65381)", "#101"},
      {"TIME(18,0,0)", "0.75"}, {"HOUR(0.5)", "12"}, {"MINUTE(0.75+1/1440)", "1"}, {"SECOND(TIME(10,20,30))", "30"},
      {"HOUR(0.99999999)", "24"}, {"NOW()>DATE(2020,1,1)", "1"},
  });
}

// DDB with a life of 5 writes off two fifths of what is left: 400, 240, 144, 86.4, and in the last
// period only 129.6 - 100 = 29.6, which stops at the salvage value. A fractional period is cut, so
// 2.5 counts as 2. The ratio of periods 65536 and 65535 fails if the period is held in 16 bits.
TEST_F(FormulaLanguageTest, Finance) {
  ExpectValues({
      {"CTERM(0.1,121,100)", "2"}, {"CTERM(0,100,100)", "0"}, {"CTERM(0,121,100)", "#101"}, {"CTERM(0.1,-1,1)", "#101"},
      {"RATE(121,100,2)", "0.1"}, {"RATE(1,1,0)", "#101"}, {"RATE(1,0,2)", "#100"}, {"RATE(-1,1,2)", "#36015"},
      {"FV(100,0.1,2)", "210"}, {"FV(100,0,12)", "1200"}, {"FV(100,0.1,0.5)", "#101"},
      {"PV(121,0.1,2)", "210"}, {"PV(1,0,2)", "#100"}, {"PV(1,-1,2)", "#101"},
      {"PMT(210,0.1,2)", "121"}, {"PMT(1000,0,12)", "#100"}, {"PMT(1000,0.1,0)", "#101"},
      {"PMT(1000,-0.5,2000)", "#36015"}, {"FV(1,1,2000)", "#36015"}, {"PV(1,-0.5,2000)", "#36015"},
      {"TERM(100,0.1,210)", "2"}, {"TERM(0,0.1,1)", "#100"}, {"TERM(1,0.1,-20)", "#101"},
      {"SLN(1000,100,9)", "100"}, {"SLN(1,1,0)", "#101"}, {"SYD(1000,100,3,1)", "450"}, {"SYD(1,2,3,1)", "#101"},
      {"DDB(1000,100,5,2.5)", "240"}, {"DDB(1000,100,5,5)", "29.6"}, {"DDB(1000,100,5,6)", "#101"},
      {"ROUND(DDB(1e9,0,1e6,65536)/DDB(1e9,0,1e6,65535),9)", "0.999998"}, {"DDB(1e9,9e8,1e300,1e300)", "0"},
  });
}

// IF and CHOOSE ignore an error in a branch they don't take, but one in the branch taken comes out
// as 36010 whatever its own code was. CHOOSE counts from 0 and cuts its index, so 1.9 picks the
// second value. IF may also hand a whole range on to SUM.
TEST_F(FormulaLanguageTest, AggregatesAndChoices) {
  ExpectValues({
      {"SUM(R[1..3])", "6"}, {"AVG(R[1..3],6)", "3"}, {"MAX(-5,-Two)", "-2"}, {"MIN(R[2..3],9)", "2"},
      {"VAR(2,4,4,4,5,5,7,9)", "4"}, {"STD(2,4,4,4,5,5,7,9)", "2"}, {"STD(0.3,0.3,0.3,0.3,0.3,0.3,0.3)", "#101"},
      {"SUM(1,R[1..4])", "#0"},
      {"IF(0,1/0,5)", "5"}, {"IF(1,1/0,5)", "#36010"}, {"IF(1/0,1,2)", "#101"}, {"IF(Name,1,2)", "2"},
      {"SUM(IF(TRUE(),R[1..2],0),FALSE())", "3"}, {"IF(ISERR(Broken),0,Broken)", "0"}, {"ISERR(1)", "0"},
      {"CHOOSE(0,10,1/0)", "10"}, {"CHOOSE(1.9,10,20)", "20"}, {"CHOOSE(2,10,20)", "#101"}, {"CHOOSE(-1,10)", "#101"},
      {"CHOOSE(1/0,10)", "#101"}, {"CHOOSE(0,1/0)", "#36010"},
  });
}

// Texts are cut at 500 characters. In Marked, everything from one escape character to the next is
// dropped, and an unclosed run is dropped to the end.
TEST_F(FormulaLanguageTest, Texts) {
  const std::string longest = '"' + std::string(500, 'x') + '"';
  ExpectValues({
      {R"("a b" & Name)", R"("a bNancy")"}, {R"(CONCATENATE("a",("b"),"",Three))", R"("ab3x")"},
      {R"("\" \\\e\n")", "\"\" \\\r\\n\""}, {"Marked", R"("abcd")"}, {"Long", longest}, {"Long&Name", longest},
      {"CONCATENATE(Long" + Repeated(",Long", 28) + ")", longest},
      {R"(CONCATENATE("p",IF(ISERR(Name+Broken),"x","y")))", R"("px")"},
  });
}

TEST_F(FormulaLanguageTest, MistakesAreExplainedAndChangeNothing) {
  const std::string invalid = "Calculation is invalid";
  const std::string brackets = "Brackets in calculation do not balance";
  const std::string count = "A function has an incorrect number of parameters";
  const std::string too_big = "This calculation is too big to store";
  const std::string not_numeric = "Parameters of function must be numeric (or convertible to a number)";
  const std::string circular = "This formula contains a Circular Reference";
  const std::string unfinished = "Calculation cannot end with an operator such as +,- etc..";
  const std::string corrupt = "Calculation is invalid or corrupt";
  const std::string deep = Repeated("(", 300) + "1";
  const Case cases[] = {
      {"1+", unfinished}, {"  ", unfinished}, {"SUM()", invalid}, {"SUM(,1)", invalid}, {"1+*2", invalid},
      {"PI", invalid}, {"one", invalid}, {"1\t+1", invalid}, {"1#And#1", invalid}, {Repeated("1", 40), invalid},
      {"(1))", brackets}, {"((1)", brackets}, {"1,2", brackets},
      {"NOW(1)", count}, {"ABS(1,2)", count}, {"MOD(1)", count}, {"(1,2)", count},
      {"SUM(1" + Repeated(",1", 29) + ")", count},
      {'"' + Repeated("a", 508) + '"', too_big}, {Repeated("-", 300) + "1", too_big},
      {deep + Repeated(")", 300), too_big}, {deep + Repeated(")", 300) + "+*", too_big},
      // However deep the text is nested, the first mistake in it decides.
      {Repeated("(", 100000), unfinished}, {Repeated("-", 100000), unfinished}, {deep, brackets},
      {deep + "+*2", invalid}, {Repeated("ABS(", 300) + "1,2", count},
      {R"("open\")", corrupt}, {'"' + Repeated("a", 600), corrupt},
      {R"("a"+1)", "Binary Operator needs Numbers"},
      {R"(-"a")", "What follows a Unary operator (+,- or #NOT#) must be convertible to a number"},
      {"ABS(R[1..2])", not_numeric}, {R"(SUM("a"))", not_numeric}, {R"(IF("a",1,2))", not_numeric},
      {R"(1="a")", "Types must be the same for a comparison"},
      {"MAX(One,Two)=1", "Types must be the same for a comparison"},
      {"CHOOSE(1)", "Choose function needs at least two parameters"},
      {"CHOOSE(1,2,R[1..2])", "A function contains incorrect parameter types"},
      {"Name&One", "Concatenation requires Strings"},
      {"Result+1", circular}, {"SUM(R[8..9])", circular}, {"Later", circular},
  };
  // Later reads Result through its range, so a Result that names Later closes a circle with no
  // direct mention of itself.
  ASSERT_EQ(form_.Compile(form_.Add("Later"), "SUM(R[8..9])"), "");
  const std::string largest = '"' + Repeated("a", 507) + '"';
  // 507 letters are the most that fit, as 508 are refused below. This formula must survive every
  // refused one, which the last check confirms.
  ASSERT_EQ(form_.Compile(result_, largest), "");
  for (const auto& [formula, message] : cases) {
    EXPECT_EQ(form_.Compile(result_, formula), message) << formula.substr(0, 80);
  }
  EXPECT_EQ(form_.FormulaOf(result_), largest);
}

TEST_F(FormulaLanguageTest, FormulasAreShownInOneStandardForm) {
  const Case cases[] = {
      {"sum( One , R[1..2] ) #and# pi()", "SUM(One,R[1..2])#AND#PI()"}, {"1+(2*-3)", "1+(2*-3)"},
      {"2.50+100+0.0+.1+50.%", "2.5+100+0+0.1+50%"}, {"0.05+1.25e20+1e19", "5.e-002+1.25e+020+10000000000000000000"},
      {"0.333333333333333333333", "0.33333333333333331"}, {R"("a\eb\"\x")", R"("a\Eb\"\\x")"},
  };
  for (const auto& [formula, text] : cases) {
    ASSERT_EQ(form_.Compile(result_, formula), "") << formula;
    EXPECT_EQ(form_.FormulaOf(result_), text);
  }
}

// clang-format on

TEST_F(FormulaLanguageTest, ATextThatOutgrowsItsBufferGivesWayToAMessage) {
  ASSERT_EQ(form_.Compile(result_, "One+One+One+One+One+One+Two"), "");
  // The stored formula refers to fields by id, so new names show without compiling again. Six
  // names of 169, six plus signs and "Two" make 1014 + 6 + 3 = 1023 characters; "Four" adds the
  // one too many.
  form_.fields[1].name = std::string(169, 'n');
  EXPECT_EQ(form_.FormulaOf(result_).size(), 1023u);
  form_.fields[2].name = "Four";
  EXPECT_EQ(form_.FormulaOf(result_), "Formula string exceeds 1000 bytes");
}

TEST_F(FormulaLanguageTest, DeletedFieldsSpoilTheWholeFormula) {
  // The missing field stands in the branch that IF doesn't take, and still the whole formula
  // fails. ISERR can't hide a missing range either.
  ASSERT_EQ(form_.Compile(result_, "IF(1,1,One+SUM(R[1..3]))"), "");
  form_.fields.erase(1);
  form_.CalculateAll();
  EXPECT_EQ(form_.ValueOf(result_), "#36005");
  EXPECT_EQ(form_.FormulaOf(result_), "IF(1,1,!invalid field!+SUM(!invalid range!))");

  ASSERT_EQ(form_.Compile(result_, "ISERR(R[1..3])"), "");
  form_.CalculateAll();
  EXPECT_EQ(form_.ValueOf(result_), "#36030");
}

TEST(DecimalTextTest, ReadsOnlyPlainDecimals) {
  const std::pair<std::string, double> cases[] = {
      {" \t-1.5e2x", -150},
      {"+.5", 0.5},
      {"1,5", 1},
      {"1e", 1},
      {"Info", 0},
      {"nan", 0},
      {"0x10", 0},
      {"--1", 0},
      {".", 0},
      {"", 0},
      {"1e999", HUGE_VAL},
      {"1e-999", 0},
      {Repeated("9", 400) + "e-1", HUGE_VAL},
      {"0." + Repeated("0", 400) + "1", 0},
  };
  // Only the longest plain decimal at the start counts. Words and hexadecimal, which strtod would
  // accept, give 0 or stop after the first digit.
  for (const auto& [text, number] : cases) EXPECT_EQ(ReadLeadingDecimal(text), number) << text;
}

}  // namespace
