// Both walks go through the set once and then follow only the formulas that a change has reached, so their time grows
// with the number of formulas whatever the order in which those are stored.

#include <unordered_map>
#include <vector>

#include "formula/formula_list.h"
#include "formula/formula_set.h"
#include "resources/formula_ids.h"

namespace {

using Formulas = std::vector<const FORMULA*>;

// Formulas that something has yet to be done for once a certain field is reached.
class WaitingFormulas {
 public:
  void Add(uint16_t field_id, const FORMULA& formula) { by_field_[field_id].push_back(&formula); }

  // Moves those that wait for the field to the end of `queue`.
  void Release(uint16_t field_id, Formulas& queue) {
    if (const auto node = by_field_.extract(field_id)) {
      queue.insert(queue.end(), node.mapped().begin(), node.mapped().end());
    }
  }

  template <class Visitor>
  void ForEach(Visitor visit) const {
    for (const auto& [field_id, formulas] : by_field_) {
      for (const FORMULA* formula : formulas) visit(*formula);
    }
  }

 private:
  std::unordered_map<uint16_t, Formulas> by_field_;
};

}  // namespace

void FORMULA_SET::SetAllOutOfDate() {
  for (const FORMULA& formula : *formulas_) owner().SetUpToDate(formula.field_id(), false);
}

void FORMULA_SET::SetFieldDependantsOOD(uint16_t field_id) {
  const FormulaOwner fields = owner();
  Formulas marked;
  Formulas untouched;
  for (const FORMULA& formula : *formulas_) {
    if (!fields.FieldExists(formula.field_id()) || !fields.IsUpToDate(formula.field_id())) continue;
    if (formula.DependsOn(field_id, fields)) {
      fields.SetUpToDate(formula.field_id(), false);
      marked.push_back(&formula);
    } else {
      untouched.push_back(&formula);
    }
  }
  if (marked.empty()) return;

  // A formula that was passed over may use one that was marked after it.
  WaitingFormulas users;
  for (const FORMULA* formula : untouched) {
    for (const uint16_t operand : formula->GetOperandFields(fields)) users.Add(operand, *formula);
  }
  Formulas reached;
  for (const FORMULA* formula : marked) users.Release(formula->field_id(), reached);
  for (size_t next = 0; next < reached.size(); ++next) {
    const uint16_t id = reached[next]->field_id();
    fields.SetUpToDate(id, false);
    users.Release(id, reached);
  }
}

void FORMULA_SET::Calculate(uint16_t field_id) {
  if (field_id != 0) SetFieldDependantsOOD(field_id);

  const FormulaOwner fields = owner();
  Formulas queue;
  for (const FORMULA& formula : *formulas_) queue.push_back(&formula);

  WaitingFormulas waiting;
  for (size_t next = 0; next < queue.size(); ++next) {
    const FORMULA& formula = *queue[next];
    if (fields.IsUpToDate(formula.field_id())) continue;
    if (const auto awaited = formula.Evaluate(*formulas_, fields)) {
      waiting.Add(*awaited, formula);
    } else {
      fields.SetUpToDate(formula.field_id(), true);
      waiting.Release(formula.field_id(), queue);
    }
  }

  // Only a circle leaves anything waiting. The compiler refuses circles, but a file can hold one.
  waiting.ForEach([&](const FORMULA& formula) {
    if (fields.IsUpToDate(formula.field_id())) return;
    fields.SetValue(formula.field_id(), FORMULA_VALUE::Error(IDS_FORMULA_OVERFLOW));
    fields.SetUpToDate(formula.field_id(), true);
  });
}
