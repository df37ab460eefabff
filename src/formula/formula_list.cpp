/*
 * The list takes ownership of the formulas, and the map points at the first one of a field, so
 * every change has to keep the two in step.
 */
#include "formula/formula_list.h"

#include <memory>

// Appending builds new formulas and a new index; the other map's pointers would lead into the
// other list.
FormulaList::FormulaList(const FormulaList& other) {
  for (const FORMULA& formula : other) Append(formula.field_id(), formula.tokens());
}

FORMULA* FormulaList::Find(uint16_t field_id) const {
  const auto found = first_of_field_.find(field_id);
  return found == first_of_field_.end() ? nullptr : found->second;
}

void FormulaList::Append(uint16_t field_id, TokenBytes tokens) {
  auto formula = std::make_unique<FORMULA>(field_id, tokens);
  // Leaves an existing entry alone, so a second formula for a field does not displace the first.
  first_of_field_.try_emplace(field_id, formula.get());
  list_.Add(std::move(formula));
}

bool FormulaList::Remove(uint16_t field_id) {
  const auto entry = first_of_field_.find(field_id);
  if (entry == first_of_field_.end()) return false;

  // Looked up before the formula leaves the list, since the search starts from its link.
  auto* successor = static_cast<FORMULA*>(entry->second->next);
  while (successor && successor->field_id() != field_id) successor = static_cast<FORMULA*>(successor->next);
  list_.Take(*entry->second);
  if (successor) {
    entry->second = successor;
  } else {
    first_of_field_.erase(entry);
  }
  return true;
}

void FormulaList::Clear() {
  first_of_field_.clear();
  list_.RemoveAll();
}
