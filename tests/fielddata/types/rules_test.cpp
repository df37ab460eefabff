/*
 * Checks the rules a typed value has to meet beyond being well formed: the condition set on its
 * type and the limits of its database column. `Enter` answers the message of a refusal, or nothing
 * once the text is stored, so one string covers both outcomes. The two table tests also lift the
 * rule and use the same object again, to show that nothing of it remains.
 */
#include "fielddata/types/numbers/number_type.h"
#include "fielddata/types/text_type.h"
#include "fielddata/types/type_support.h"

namespace {

using enum ConditionOperator;

// Both ends of a range belong to it, so 10 passes and 10.5 fails. Texts compare by case and by
// unsigned bytes: None differs from none, E9 comes after m and Z before it. For the memo, the
// escape sequence and what follows the 40 characters do not count. Blank is given a "-" because a
// condition without an operand would be none at all.
TEST(Condition, PassesOneValueAndRefusesAnotherWithItsMessage) {
  const LocaleScope locale(kAmerican);
  const std::string forty(40, 'x');
  const struct {
    FieldType type;
    ConditionTexts condition;
    std::string passes, fails, message;
  } kCases[] = {
      {FieldType::Number, {Between, "1", "10"}, "10", "10.5", "Number Must Be Between '1' And '10'"},
      {FieldType::Number, {Greater, "5", "", true}, "5", "6", "Number Cannot Be Greater than '5'"},
      {FieldType::Number, {Greater, "0"}, "1", "", "Number Must Be Greater than '0'"},
      {FieldType::Number, {LessOrEqual, "2.5"}, "2.5", "3", "Number Must Be Lesser or equal to '2.5'"},
      {FieldType::Date,
       {Between, "1/1/97", "12/31/97"},
       "12/31/97",
       "1/1/98",
       "Date Must Be Between '01/01/97' And '12/31/97'"},
      {FieldType::Date, {Less, "1/1/97"}, "", "1/1/97", "Date Must Be Less than '01/01/97'"},
      {FieldType::Text, {Equal, "none", "", true}, "None", "none", "Text Cannot Be Equal to 'none'"},
      {FieldType::Text, {GreaterOrEqual, "m"}, "\xE9", "Z", "Text Must Be Greater or equal to 'm'"},
      {FieldType::Memo, {Equal, forty}, "\033B\1\2\033" + forty + "more", "x", "Text Must Be Equal to '" + forty + "'"},
      {FieldType::Text, {Contains, "@"}, "a@b", "ab", "Text Must Contain '@'"},
      {FieldType::Text, {Blank, "-", "", true}, "a", "", "Text Cannot Be Blank"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    const auto type = DATATYPE::Create(c.type);
    ASSERT_TRUE(type->SetCondition(c.condition));
    EXPECT_EQ(Enter(*type, c.passes), "");
    EXPECT_TRUE(type->CheckValue());
    EXPECT_EQ(Enter(*type, c.fails), c.message);
    // With false the condition is left out of the check, so the same text is accepted.
    EXPECT_TRUE(type->ValidateText(c.fails, false));
    // `SetValueText` stores without checking, so the refused text gets in. The clone then has to
    // carry both the value and the condition to answer with the same message.
    type->SetValueText(c.fails);
    EXPECT_EQ(type->Clone()->CheckValue().message, c.message);
    ASSERT_TRUE(type->SetCondition({.op = Equal, .negated = true}));  // No operand, no condition.
    EXPECT_TRUE(type->CheckValue());
  }
}

// As text, 10 would come before 5 and 1/1/98 before 2/1/97, so these ends have to be compared by
// value. A refused range leaves no condition behind, and two equal ends count as being in order.
TEST(Condition, ARangeNeedsBothEndsInOrder) {
  const LocaleScope locale(kAmerican);
  for (const auto& [code, low, high] :
       {std::tuple{FieldType::Text, "a", "b"}, {FieldType::Number, "5", "10"}, {FieldType::Date, "2/1/97", "1/1/98"}}) {
    const auto type = DATATYPE::Create(code);
    for (const auto& [first, second] : {std::pair{high, low}, {"", high}, {low, ""}}) {
      EXPECT_EQ(type->SetCondition({Between, first, second}).message, "First value must be greater than last value");
    }
    EXPECT_EQ(type->GetConditionOperator(), None);
    EXPECT_TRUE(type->SetCondition({Between, low, low}));
  }
}

// The 2 passed to `SetColumnLimits` binds a Decimal, which refuses 1.234, but not a Double, which
// takes it.
TEST(ColumnLimits, RefuseNumbersThatTheColumnCannotHold) {
  const LocaleScope locale(kAmerican);
  const std::tuple<SqlType, const char*, const char*> kCases[] = {
      {SqlType::TinyInt, "-128", ""},
      {SqlType::TinyInt, "1.5", "SQL Error: Number must be an integer for column"},
      {SqlType::TinyInt, "-129", "SQL Error: Number smaller than min for column (-128.000000)"},
      {SqlType::SmallInt, "32768", "SQL Error: Number larger than max for column (32767.000000)"},
      {SqlType::Decimal, "19.99", ""},
      {SqlType::Decimal, "1.234", "SQL Error: Number must contain less than 2 digits."},
      {SqlType::Double, "1.234", ""},
  };
  for (const auto& [column, typed, message] : kCases) {
    NUMBERDATATYPE number;
    number.SetColumnLimits(column, 10, 2);
    EXPECT_EQ(Enter(number, typed), message) << typed;
    number.SetColumnLimits(SqlType::None);
    EXPECT_EQ(Enter(number, typed), "");
  }
}

// The column's length decides: at 1000 the memo keeps its lines, at 10 it does not. The tenth
// character still fits and the eleventh is refused.
TEST(ColumnLimits, AShortColumnLimitsAMemoToOneLine) {
  MEMODATATYPE memo;
  memo.SetColumnLimits(SqlType::VarChar, 1000);
  EXPECT_TRUE(memo.IsMultiLine());
  memo.SetColumnLimits(SqlType::Char, 10);
  EXPECT_FALSE(memo.IsMultiLine());
  EXPECT_EQ(Enter(memo, "0123456789"), "");
  EXPECT_EQ(Enter(memo, "0123456789a"), "The text in this field is too long to be stored in the database.");
}

}  // namespace
