/*
 * Checks when formulas are recalculated and what becomes of stored tokens that no compiler would
 * have produced. The fake form counts how often each field is stored and how many requests the
 * formula set makes, and the tests use these counts to prove that work is neither repeated nor
 * missed. Circles and damaged streams go in through AddTokens, which bypasses the compiler and its
 * refusals.
 */
#include <random>

#include "formula/fake_form.h"
#include "support/files.h"

namespace {

TEST(RecalculationTest, AChangeReachesExactlyItsDependantsWhateverTheirOrder) {
  FakeForm form;
  const uint16_t input = form.Add("Input"), a = form.Add("A"), b = form.Add("B"), total = form.Add("Total");
  const uint16_t other = form.Add("Other"), aside = form.Add("Aside");
  // The formulas are added in the reverse of the order they must be calculated in. With Input at
  // 4, B is 5, A is 10 and Total is 15, but only if B is stored before A and both before Total.
  form.Compile(total, "SUM(R[2..3])");
  form.Compile(a, "B*2");
  form.Compile(aside, "Other");
  form.Compile(b, "Input+1");

  form.Put(input, FORMULA_VALUE::Number(4));
  form.set.Calculate(input);
  EXPECT_EQ(form.ValueOf(total), "15");
  for (const uint16_t id : {a, b, total}) EXPECT_EQ(form.fields[id].times_stored, 1);
  EXPECT_EQ(form.fields[aside].times_stored, 0);

  // Marking dependants stores nothing; the new value comes with the next Calculate, where 0 names
  // no particular field.
  form.set.SetFieldDependantsOOD(other);
  EXPECT_FALSE(form.fields[aside].up_to_date);
  EXPECT_EQ(form.fields[aside].times_stored, 0);
  form.set.Calculate(0);
  EXPECT_EQ(form.fields[aside].times_stored, 1);
}

// Every link uses the one before twice, which a walk that forgets where it has been could not finish.
int RequestsForChain(int length, bool reversed) {
  FakeForm form;
  for (int link = 0; link <= length; ++link) form.Add("F" + std::to_string(link));
  for (int step = 0; step < length; ++step) {
    const int link = reversed ? length - step : step + 1;
    const std::string previous = "F" + std::to_string(link - 1);
    // Half of twice the previous value plus one makes link n equal to n, which the final check
    // relies on. A walk without memory would double its work at each link.
    form.Compile(link + 1, "(" + previous + "+" + previous + ")/2+1");
  }
  // Compiling makes requests too, so the count starts afresh here.
  form.requests = 0;
  form.set.Calculate(1);
  EXPECT_EQ(form.ValueOf(length + 1), std::to_string(length));
  return form.requests;
}

TEST(RecalculationTest, TheWorkGrowsOnlyWithTheLengthOfAChain) {
  for (const bool reversed : {false, true}) {
    // Ten times the length may cost up to eleven times the requests, which leaves room for fixed
    // costs but not for quadratic work, which would come near a hundred times.
    EXPECT_LE(RequestsForChain(500, reversed), 11 * RequestsForChain(50, reversed));
  }
}

TEST(RecalculationTest, AStoredCircleEndsInErrors) {
  FakeForm form;
  const uint16_t a = form.Add("A"), b = form.Add("B"), user = form.Add("User"), sound = form.Add("Sound");
  form.AddTokens(a, FromHex("43 CC 02 00 31 CC"));
  form.AddTokens(b, FromHex("43 CC 01 00 31 CC"));
  ASSERT_EQ(form.Compile(user, "ISERR(A)"), "");
  form.Compile(sound, "7");
  form.CalculateAll();
  // ISERR doesn't turn the circle into a plain answer, and all three fields end up to date rather
  // than waiting for a value that can't come.
  for (const uint16_t id : {a, b, user}) {
    EXPECT_EQ(form.ValueOf(id), "#36015");
    EXPECT_TRUE(form.fields[id].up_to_date);
  }
  EXPECT_EQ(form.ValueOf(sound), "7");
}

TEST(RecalculationTest, ARangeThatNeverEndsIsInvalid) {
  FakeForm form;
  for (int cell = 0; cell < 6; ++cell) form.Add("Cell");
  const uint16_t total = form.Add("Total");
  form.Compile(total, "SUM(R[1..6])");
  // The range was sound when compiled. Now the walk goes 1, 2, 3, 4, 5, 2 and so on, and never
  // reaches 6.
  form.fields[5].next_cell = 2;
  form.set.Calculate(4);
  EXPECT_EQ(form.ValueOf(total), "#36030");
  EXPECT_EQ(form.Compile(total, "AVG(R[1..6])"), "!invalid range!");
}

TEST(StoredTokensTest, DamageGivesAnError) {
  const std::string one = "41 CC 00 00 00 00 00 00 F0 3F ";
  const std::string streams[] = {
      "",
      "31 CC",
      one,
      "41 CC 00 00",
      "42 CC 61 62",
      one + "45 CC 31 CC",
      one + "76 CC 01 00 31 CC",
      one + "32 CC 31 CC",
      one + "15 CC 31 CC",
      one + "7A CC FF FF 31 CC",
      Repeated(one, 40) + "31 CC",
  };
  for (const std::string& stream : streams) {
    FakeForm form;
    const uint16_t id = form.Add("Result");
    form.AddTokens(id, FromHex(stream));
    // No field has the id 2, so a damaged formula must not be taken for a dependant of it and
    // stored.
    form.set.Calculate(2);
    EXPECT_EQ(form.fields[id].times_stored, 0) << stream;
    form.CalculateAll();
    EXPECT_EQ(form.ValueOf(id), "#36015") << stream;
    EXPECT_EQ(form.FormulaOf(id), "Calculation is invalid or corrupt") << stream;
  }

  FakeForm form;
  form.AddTokens(form.Add("Result"), FromHex(one + "83 CC 01 00 31 CC"));  // IF with one argument.
  form.CalculateAll();
  EXPECT_EQ(form.ValueOf(1), "#36015");
}

TEST(StoredTokensTest, AnyStreamGivesOneResult) {
  const Bytes operands[] = {
      FromHex("41 CC 00 00 00 00 00 00 F0 3F"),
      FromHex("41 CC FF FF FF FF FF FF EF FF"),
      FromHex("46 CC FF FF FF FF FF FF FF 7F"),
      FromHex("42 CC 31 65 39 39 39 00"),
      FromHex("43 CC 01 00"),
      FromHex("43 CC 02 00"),
      FromHex("44 CC 02 00 01 00"),
      FromHex("41 CC 00 00 00 00 00 00 00 00"),
  };
  // The fixed seed and the plain use of the generator repeat the same streams in each run, so a
  // failing round can be reproduced.
  std::mt19937 random(1);
  FakeForm form;
  form.Add("Number", FORMULA_VALUE::Number(-2.5));
  form.Add("Text", FORMULA_VALUE::Text("-1e999\33X"));
  const uint16_t id = form.Add("Result");
  for (int round = 1; round <= 5000; ++round) {
    Bytes tokens;
    const auto count = static_cast<uint8_t>(1 + random() % 4);
    for (int operand = 0; operand < count; ++operand) {
      const Bytes& chosen = operands[random() % std::size(operands)];
      tokens.insert(tokens.end(), chosen.begin(), chosen.end());
    }
    // Two times in three the code lies in 0x51 to 0x86, otherwise in 0 to 0x1E. Codes above 0x50
    // are followed by the operand count in two bytes.
    const auto code = static_cast<uint8_t>(random() % 3 ? 0x51 + random() % 0x36 : random() % 0x1F);
    tokens.insert(tokens.end(), {code, 0xCC});
    if (code > 0x50) tokens.insert(tokens.end(), {count, 0});
    tokens.insert(tokens.end(), {0x31, 0xCC});
    // One round in four also overwrites a random byte, which may hit a code, a count or an
    // operand.
    if (round % 4 == 0) tokens[random() % tokens.size()] = static_cast<uint8_t>(random());

    form.set.RemoveFormula(id);
    form.AddTokens(id, tokens);
    form.CalculateAll();
    form.FormulaOf(id);
    const FakeForm::Field& result = form.fields[id];
    // Each round must store exactly one result, so the count equals the round, and a result that
    // is a number must be finite.
    ASSERT_EQ(result.times_stored, round);
    ASSERT_TRUE(result.value.kind != FORMULA_VALUE::Kind::Number || std::isfinite(result.value.number));
  }
}

}  // namespace
