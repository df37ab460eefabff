/*
 * Describes the operators and functions of formulas in two constant tables, and finds an entry by
 * its stored code or by the text at the start of a string. Templates wrap plain C++ functions so
 * that every entry runs through the same signature, taking a FormulaCall and returning a
 * FORMULA_VALUE. A search by text walks one table and takes the first match, while a search by
 * code reads kByCode, which is built at compile time and points into the same tables. An operation
 * therefore has one address however it is found.
 */
#include "formula/operation_table.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <utility>

#include "formula/exact_arithmetic.h"
#include "formula/functions/aggregate_functions.h"
#include "formula/functions/circular_functions.h"
#include "formula/functions/date_functions.h"
#include "formula/functions/financial_functions.h"
#include "formula/functions/logic_functions.h"
#include "formula/functions/math_functions.h"
#include "resources/formula_ids.h"

namespace {

using Errors = FormulaOperation::Errors;
using Notation = FormulaOperation::Notation;
using Rule = FormulaOperation::TypeRule;
using Routine = decltype(FormulaOperation::run);

constexpr short kAny = FORMULA_SET::kAnyParameters;

// With these two overloads OnNumbers can wrap a function that returns a plain number as well as
// one that may return an error. A bool becomes 1 or 0 here.
FORMULA_VALUE ToValue(double number) { return FORMULA_VALUE::Number(number); }
FORMULA_VALUE ToValue(FORMULA_VALUE value) { return value; }

// Takes the count from the function's own type, so an entry made by Numeric cannot disagree with
// the signature: DateToSerial gives 3 and Pi gives 0.
template <class Result, class... Numbers>
constexpr short CountParameters(Result (*)(Numbers...)) {
  return sizeof...(Numbers);
}

// Runs a plain function of numbers on the arguments of a call.
template <auto Function>
FORMULA_VALUE OnNumbers(const FormulaCall& call) {
  // Expands to one converted argument for each parameter, so Add receives arguments 0 and 1, and
  // Pi reads none. Nothing checks the size of the span here: the caller must supply as many
  // arguments as the function takes.
  return [&]<size_t... Index>(std::index_sequence<Index...>) {
    return ToValue(Function(ValueAsNumber(call.arguments[Index])...));
  }
  (std::make_index_sequence<CountParameters(Function)>());
}

template <bool Test(std::partial_ordering)>
FORMULA_VALUE Compare(const FormulaCall& call) {
  // If either number is NaN the ordering is unordered, and then only the test for "<>" gives 1.
  return ToValue(Test(CompareFormulaValues(call.arguments[0], call.arguments[1])));
}

double Plus(double x) { return x; }
double Minus(double x) { return -x; }
// In this and the other logical functions any number but 0 counts as true, and the result is
// exactly 1 or 0.
double Not(double x) { return x == 0; }
double Add(double a, double b) { return a + b; }
double Subtract(double a, double b) { return a - b; }
double Or(double a, double b) { return a != 0 || b != 0; }
double And(double a, double b) { return a != 0 && b != 0; }
// The standard functions are overloaded, and an overloaded name cannot be deduced as an auto
// template argument. A wrapper like this one has a single type.
double Abs(double x) { return std::fabs(x); }
double Int(double x) { return std::floor(x); }
double Exp(double x) { return std::exp(x); }
double Atan(double x) { return std::atan(x); }
// Degrees, Radians and Pi share one constant, so a change to it would move the results of all
// three.
double Degrees(double x) { return x * 180 / kFormulaPi; }
double Radians(double x) { return x * kFormulaPi * (1.0 / 180); }
double Pi() { return kFormulaPi; }
double True() { return 1; }
double False() { return 0; }
FORMULA_VALUE Err() { return FORMULA_VALUE::Error(IDS_FORMULA_ERROR); }
// The entry for this function asks for Errors::Inspect, since an error has to arrive as an
// argument to be tested.
FORMULA_VALUE IsErr(const FormulaCall& call) { return ToValue(IsErrorValue(call.arguments[0])); }
// Returns the value as it is, without conversion, so a text in brackets stays a text.
FORMULA_VALUE Bracket(const FormulaCall& call) { return call.arguments[0]; }

// The precedence 8 stands above that of every infix operator in the table, where "^" has the
// highest, 7.
constexpr FormulaOperation Prefix(uint16_t code, const char* name, Rule rule, Routine run) {
  return {code, name, 1, rule, run, Errors::Propagate, Notation::Prefix, 8};
}

// The levels in use run from 1 for "#OR#" to 7 for "^", with "*" at 6 above "+" at 5.
constexpr FormulaOperation Infix(uint16_t code, const char* name, int precedence, Rule rule, Routine run) {
  return {code, name, 2, rule, run, Errors::Propagate, Notation::Infix, precedence};
}

// Fits only functions whose parameters are all numbers. The members not listed here take the
// defaults that FormulaOperation declares.
template <auto Function>
constexpr FormulaOperation Numeric(uint16_t code, const char* name) {
  return {code, name, CountParameters(Function), Rule::Numbers, OnNumbers<Function>};
}

// The codes are stored in form files. A name stands before those that begin it.
constexpr FormulaOperation kOperators[] = {
    Prefix(0xCC01, "+", Rule::Anything, OnNumbers<Plus>),
    Prefix(0xCC02, "-", Rule::PrefixNumber, OnNumbers<Minus>),
    Prefix(0xCC03, "#NOT#", Rule::PrefixNumber, OnNumbers<Not>),
    Infix(0xCC11, ">=", 4, Rule::Comparison, Compare<std::is_gteq>),
    Infix(0xCC12, "<=", 4, Rule::Comparison, Compare<std::is_lteq>),
    Infix(0xCC13, "<>", 3, Rule::Comparison, Compare<std::is_neq>),
    Infix(0xCC14, "^", 7, Rule::InfixNumbers, OnNumbers<RaiseToPower>),
    Infix(0xCC15, "+", 5, Rule::InfixNumbers, OnNumbers<Add>),
    Infix(0xCC16, "-", 5, Rule::InfixNumbers, OnNumbers<Subtract>),
    Infix(0xCC17, "*", 6, Rule::InfixNumbers, OnNumbers<MultiplyDoubles>),
    Infix(0xCC18, "/", 6, Rule::InfixNumbers, OnNumbers<Quotient>),
    Infix(0xCC19, "=", 3, Rule::Comparison, Compare<std::is_eq>),
    Infix(0xCC1A, "<", 4, Rule::Comparison, Compare<std::is_lt>),
    Infix(0xCC1B, ">", 4, Rule::Comparison, Compare<std::is_gt>),
    Infix(0xCC1C, "#OR#", 1, Rule::InfixNumbers, OnNumbers<Or>),
    Infix(0xCC1D, "#AND#", 2, Rule::InfixNumbers, OnNumbers<And>),
    Infix(0xCC1E, "&", 5, Rule::Texts, ConcatenateValues),
};

// Each name includes its opening bracket, so no name can begin another: "ATAN(" does not match the
// text "ATAN2(". The order of these entries therefore does not affect a search, unlike that of the
// operators. Plain grouping is an entry as well, with the bracket as its whole name.
constexpr FormulaOperation kFunctions[] = {
    {0xCC51, "(", 1, Rule::Anything, Bracket},
    {0xCC75, "AVG(", kAny, Rule::NumbersOrRanges, AverageOfValues},
    {0xCC77, "MAX(", kAny, Rule::Extreme, LargestOfValues},
    {0xCC78, "MIN(", kAny, Rule::Extreme, SmallestOfValues},
    {0xCC79, "STD(", kAny, Rule::NumbersOrRanges, StandardDeviationOfValues},
    {0xCC7A, "SUM(", kAny, Rule::NumbersOrRanges, SumOfValues},
    {0xCC7B, "VAR(", kAny, Rule::NumbersOrRanges, VarianceOfValues},
    Numeric<DateToSerial>(0xCC52, "DATE("),
    Numeric<DayOfSerial>(0xCC53, "DAY("),
    Numeric<HourOfSerial>(0xCC54, "HOUR("),
    Numeric<MinuteOfSerial>(0xCC55, "MINUTE("),
    Numeric<MonthOfSerial>(0xCC56, "MONTH("),
    Numeric<SerialOfNow>(0xCC57, "NOW("),
    Numeric<SecondOfSerial>(0xCC58, "SECOND("),
    Numeric<TimeToSerial>(0xCC59, "TIME("),
    Numeric<YearOfSerial>(0xCC5A, "YEAR("),
    Numeric<Abs>(0xCC5B, "ABS("),
    Numeric<ArcCosine>(0xCC5C, "ACOS("),
    Numeric<ArcSine>(0xCC5D, "ASIN("),
    Numeric<AngleOfPoint>(0xCC5E, "ATAN2("),
    Numeric<Atan>(0xCC5F, "ATAN("),
    Numeric<Cosine>(0xCC60, "COS("),
    Numeric<Exp>(0xCC61, "EXP("),
    Numeric<Int>(0xCC62, "INT("),
    Numeric<NaturalLogarithm>(0xCC63, "LN("),
    Numeric<DecimalLogarithm>(0xCC64, "LOG("),
    Numeric<Modulus>(0xCC65, "MOD("),
    Numeric<Pi>(0xCC66, "PI("),
    Numeric<RandomFraction>(0xCC67, "RAND("),
    Numeric<RoundToPlaces>(0xCC68, "ROUND("),
    Numeric<Sine>(0xCC69, "SIN("),
    Numeric<SquareRoot>(0xCC6A, "SQRT("),
    Numeric<Tangent>(0xCC6B, "TAN("),
    Numeric<CompoundingTerm>(0xCC6C, "CTERM("),
    Numeric<DoubleDecliningDepreciation>(0xCC6D, "DDB("),
    Numeric<AnnuityFutureValue>(0xCC6E, "FV("),
    Numeric<AnnuityPayment>(0xCC6F, "PMT("),
    Numeric<AnnuityPresentValue>(0xCC70, "PV("),
    Numeric<CompoundingRate>(0xCC71, "RATE("),
    Numeric<StraightLineDepreciation>(0xCC72, "SLN("),
    Numeric<SumOfYearsDepreciation>(0xCC73, "SYD("),
    Numeric<AnnuityTerm>(0xCC74, "TERM("),
    {0xCC7C, "CHOOSE(", kAny, Rule::Choose, ChooseByIndex, Errors::Inspect},
    Numeric<Err>(0xCC7D, "ERR("),
    Numeric<False>(0xCC7F, "FALSE("),
    {0xCC80, "ISERR(", 1, Rule::NumbersOrRanges, IsErr, Errors::Inspect},
    Numeric<True>(0xCC82, "TRUE("),
    {0xCC83, "IF(", 3, Rule::If, ChooseByCondition, Errors::Inspect},
    Numeric<Degrees>(0xCC84, "DEGREES("),
    Numeric<Radians>(0xCC85, "RADIANS("),
    {0xCC86, "CONCATENATE(", kAny, Rule::Texts, ConcatenateValues},
};

constexpr uint16_t kFirstCode = 0xCC00;

// The low byte of a code is its index, and slots without an operation stay null. A code outside
// 0xCC00 to 0xCCFF would index past the array and stop the compilation, but a code used twice
// would compile, with the later entry taking the slot.
constexpr auto kByCode = [] {
  std::array<const FormulaOperation*, 0x100> table{};
  for (const FormulaOperation& operation : kOperators) table[operation.code - kFirstCode] = &operation;
  for (const FormulaOperation& operation : kFunctions) table[operation.code - kFirstCode] = &operation;
  return table;
}();

// Names are ASCII whatever the locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
// Characters other than A to Z pass unchanged, so "#NOT#" becomes "#not#".
char Lower(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

}  // namespace

// The tables have static storage, so this span and the pointers returned below stay valid while
// the program runs, and nobody has to free them.
std::span<const FormulaOperation> GetFormulaFunctions() { return kFunctions; }

const FormulaOperation* FindFormulaOperation(uint16_t code) {
  // Comparing the high byte keeps the index within the 256 slots. A code with that byte but no
  // entry, such as 0xCC00, gives null as well.
  return (code & 0xFF00) == kFirstCode ? kByCode[code - kFirstCode] : nullptr;
}

const FormulaOperation* MatchFormulaFunction(std::string_view text) {
  for (const FormulaOperation& function : kFunctions) {
    const std::string_view name = function.name;
    // Only the text is converted, so names in the table must be in upper case: "sum(1" matches
    // "SUM(". Whatever follows the name is ignored, and a text shorter than the name fails because
    // the lengths differ.
    if (std::ranges::equal(text.substr(0, name.size()), name, {}, Upper)) return &function;
  }
  return nullptr;
}

const FormulaOperation* MatchFormulaOperator(std::string_view text, Notation notation) {
  // The first match wins: "<>5" finds "<>" because that entry stands before "<". A new operator
  // must keep to that order.
  for (const FormulaOperation& operation : kOperators) {
    // "+" and "-" are each listed twice, so the caller has to say which kind it expects: "+" is
    // 0xCC01 as a prefix and 0xCC15 between operands.
    if (operation.notation != notation) continue;
    // The comparison below converts the name and not the text, so "#and#" matches while "#And#"
    // does not.
    const std::string_view name = operation.name;
    // All in upper case or all in lower case.
    if (text.starts_with(name) || std::ranges::equal(text.substr(0, name.size()), name, {}, {}, Lower)) {
      return &operation;
    }
  }
  return nullptr;
}
