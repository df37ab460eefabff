#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

class RECORDARCHIVE;

// Each operator is stored as the string id of its label.
enum class ConditionOperator : uint16_t {
  None = 0,
  Equal = 299,
  Greater = 300,
  Less = 301,
  GreaterOrEqual = 302,
  LessOrEqual = 303,
  Contains = 304,
  Blank = 305,
  Between = 306,
};

// What the form's designer says that a value must be or, when negated, cannot be.
template <class Operand>
struct Condition {
  // `Contains` restricts only texts; a number or a date is `Blank` when it is 0.
  bool Test(const Operand& value) const;

  bool IsReversedRange() const { return op == ConditionOperator::Between && first > second; }

  // The same condition with its operands in another form.
  template <class Converter>
  auto Convert(Converter convert) const {
    Condition<decltype(convert(first))> converted{.op = op, .first = convert(first), .negated = negated};
    if (op == ConditionOperator::Between) converted.second = convert(second);
    return converted;
  }

  // The fields of a record.
  void Read(RECORDARCHIVE& records);
  void Write(RECORDARCHIVE& records) const;

  ConditionOperator op = ConditionOperator::None;
  Operand first{};
  Operand second{};  // Only for `Between`.
  bool negated = false;
};

// A condition of any type as the designer types and reads it.
using ConditionTexts = Condition<std::string>;

// Says what the condition asks for. `subject_id` names the kind of value.
std::string DescribeCondition(UINT subject_id, const ConditionTexts& condition);

// A condition without operands stands for no condition.
bool HasOperands(const ConditionTexts& condition);
bool LacksRangeEnd(const ConditionTexts& condition);
