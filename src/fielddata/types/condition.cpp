/*
 * Tests values against a designer's condition, stores that condition in records and puts it into
 * words. `Test` asks `Holds` for the plain answer and applies the negation afterwards, so the
 * operators themselves know nothing of it. Small overloads for numbers and texts let one template
 * serve both kinds of operand. The wording works on the text form of a condition and takes its
 * phrases from string resources.
 */
#include "fielddata/types/condition.h"

#include <optional>

#include "framework/base/text.h"
#include "model/records/record_archive.h"
#include "resources/fields_ids.h"

namespace {

void ReadOperand(RECORDARCHIVE& records, double& operand) { operand = records.Read<double>(); }
void ReadOperand(RECORDARCHIVE& records, std::string& operand) { operand = records.ReadCountedText(); }
void WriteOperand(RECORDARCHIVE& records, double operand) { records.Write<double>(operand); }
void WriteOperand(RECORDARCHIVE& records, const std::string& operand) { records.WriteCountedText(operand); }

// Numbers have no parts, so the operator makes no demand on them. The overload must exist all the
// same, because `Holds` is compiled for both operand types.
std::optional<bool> Contains(double, double) { return std::nullopt; }
std::optional<bool> Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Nothing when the operator asks nothing of such a value.
template <class Operand>
std::optional<bool> Holds(const Condition<Operand>& condition, const Operand& value) {
  // Texts compare by character code, so case counts and "10" is less than "9". There is no
  // default: an operator code outside the enumeration, which a record could hold, ends at the same
  // empty answer as `None`.
  switch (condition.op) {
    case ConditionOperator::Equal:
      return value == condition.first;
    case ConditionOperator::Greater:
      return value > condition.first;
    case ConditionOperator::Less:
      return value < condition.first;
    case ConditionOperator::GreaterOrEqual:
      return value >= condition.first;
    case ConditionOperator::LessOrEqual:
      return value <= condition.first;
    case ConditionOperator::Contains:
      return Contains(value, condition.first);
    case ConditionOperator::Blank:
      return value == Operand{};
    case ConditionOperator::Between:
      // Both ends belong to the range. With the ends reversed, as in 10 to 5, no value holds.
      return value >= condition.first && value <= condition.second;
    case ConditionOperator::None:
      break;
  }
  return std::nullopt;
}

std::string Quoted(const std::string& operand) { return '\'' + operand + '\''; }

}  // namespace

template <class Operand>
bool Condition<Operand>::Test(const Operand& value) const {
  const std::optional<bool> holds = Holds(*this, value);
  // An empty answer passes whether or not the condition is negated. For a negated range of 5 to
  // 10, the value 7 holds, equals `negated` and is refused, while 12 passes.
  return !holds || *holds != negated;
}

// The order and widths must match `Write`. The second operand is present for every operator, so it
// has to be read even when it goes unused.
template <class Operand>
void Condition<Operand>::Read(RECORDARCHIVE& records) {
  ReadOperand(records, first);
  ReadOperand(records, second);
  negated = records.Read<uint8_t>() != 0;
  op = records.Read<ConditionOperator>();
}

template <class Operand>
void Condition<Operand>::Write(RECORDARCHIVE& records) const {
  WriteOperand(records, first);
  WriteOperand(records, second);
  records.Write<uint8_t>(negated);
  records.Write<ConditionOperator>(op);
}

// The member templates are defined in this source file, so other sources can link only to the
// operand types instantiated here.
template struct Condition<double>;
template struct Condition<std::string>;

std::string DescribeCondition(UINT subject_id, const ConditionTexts& condition) {
  if (condition.op == ConditionOperator::None) return {};
  std::string text = LoadText(subject_id);
  if (condition.op == ConditionOperator::Contains) {
    return text + LoadText(condition.negated ? IDS_CANNOT_CONTAIN : IDS_MUST_CONTAIN) + Quoted(condition.first);
  }
  // The operator's value is itself the string id of its label, so renumbering the enumeration
  // would change these words as well as the stored records.
  text += LoadText(condition.negated ? IDS_CANNOT_BE : IDS_MUST_BE) + LoadText(static_cast<UINT>(condition.op));
  if (condition.op != ConditionOperator::Blank) text += Quoted(condition.first);
  if (condition.op == ConditionOperator::Between) text += ' ' + LoadText(IDS_CONDITION_AND) + Quoted(condition.second);
  return text;
}

bool HasOperands(const ConditionTexts& condition) {
  return !condition.first.empty() || (condition.op == ConditionOperator::Between && !condition.second.empty());
}

// Also true when both ends are empty. `HasOperands` tells that case from a range with just one
// end.
bool LacksRangeEnd(const ConditionTexts& condition) {
  return condition.op == ConditionOperator::Between && (condition.first.empty() || condition.second.empty());
}
