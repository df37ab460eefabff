#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formula/formula_owner.h"
#include "formula/token_stream.h"
#include "framework/base/intrusive_list.h"

class FormulaList;

// The compiled formula of one field. Its tokens may come from a file unchecked, so every operation copes with any
// bytes.
class FORMULA : public QLELEMENT {
 public:
  FORMULA(uint16_t field_id, TokenBytes tokens) : field_id_(field_id), tokens_(tokens.begin(), tokens.end()) {}

  uint16_t field_id() const { return field_id_; }
  TokenBytes tokens() const { return tokens_; }

  // Stores the result, or an error, in the field. When an operand is a field of `formulas` that is not up to date, it
  // stores nothing and answers that field's id.
  std::optional<uint16_t> Evaluate(const FormulaList& formulas, const FormulaOwner& owner) const;

  // Whether the formula uses that field, or any field that is out of date.
  bool DependsOn(uint16_t field_id, const FormulaOwner& owner) const;

  // The fields that it uses, alone or in a valid range, as far as its tokens can be read.
  std::vector<uint16_t> GetOperandFields(const FormulaOwner& owner) const;

  // The canonical text, which compiles to the same tokens; or the message that says why there is none.
  std::string GetString(const FormulaOwner& owner) const;

 private:
  uint16_t field_id_;
  std::vector<uint8_t> tokens_;
};
