/*
 * Turns the callback's 16-bit answers and the data it fills in into typed results. Where an
 * optional is returned, an answer of 0 makes it empty and the filled data is ignored.
 */
#include "formula/formula_owner.h"

#include <cstring>

std::optional<uint16_t> FormulaOwner::FindField(const char* name) const {
  uint16_t id = 0;
  if (!Ask(FormulaRequest::FindField, name, &id)) return std::nullopt;
  return id;
}

FORMULA_VALUE::Kind FormulaOwner::GetFieldKind(uint16_t id) const {
  return static_cast<FORMULA_VALUE::Kind>(Ask(FormulaRequest::GetFieldKind, id));
}

// Goes by the kind that was filled in, not by the answer: a value left untouched stays Empty and
// becomes the number 0. A Message is returned as an Error with the same code.
FORMULA_VALUE FormulaOwner::GetValue(uint16_t id) const {
  FORMULA_VALUE value;
  Ask(FormulaRequest::GetFieldValue, id, &value);
  switch (value.kind) {
    case FORMULA_VALUE::Kind::Number:
      return value;
    case FORMULA_VALUE::Kind::Text:
      return FORMULA_VALUE::Text(value.text ? value.text : "");
    case FORMULA_VALUE::Kind::Error:
    case FORMULA_VALUE::Kind::Message:
      return FORMULA_VALUE::Error(value.error);
    default:
      return FORMULA_VALUE::Number(0);
  }
}

std::optional<CellRange> FormulaOwner::ParseRange(const char* text) const {
  CellRange range = 0;
  if (!Ask(FormulaRequest::ParseRange, text, &range)) return std::nullopt;
  return range;
}

std::optional<std::string> FormulaOwner::AskForText(FormulaRequest request, uint32_t subject) const {
  char text[kFormulaNameSize] = {};
  if (!Ask(request, subject, +text)) return std::nullopt;
  // Bounded, so that a buffer filled without a closing zero is not read past its end.
  return std::string(text, strnlen(text, sizeof text));
}
