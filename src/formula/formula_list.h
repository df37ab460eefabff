#pragma once

#include <cstdint>
#include <unordered_map>

#include "formula/formula.h"

// The formulas of a set in the order of their definition, with an index by field. A file can give one field several
// formulas; the first is the one that is found.
class FormulaList {
 public:
  FormulaList() = default;
  FormulaList(const FormulaList& other);

  auto begin() const { return list_.begin(); }
  auto end() const { return list_.end(); }

  FORMULA* Find(uint16_t field_id) const;
  void Append(uint16_t field_id, TokenBytes tokens);
  bool Remove(uint16_t field_id);
  void Clear();

 private:
  ListOf<FORMULA> list_;
  std::unordered_map<uint16_t, FORMULA*> first_of_field_;
};
