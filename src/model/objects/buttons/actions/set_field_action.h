#pragma once

#include <string>
#include <utility>

#include "formula/formula_value.h"
#include "model/objects/buttons/actions/button_action.h"

class DATATYPE;

// Gives a field a fixed value and recalculates what depends on it.
class SETFIELD_ACTION : public ActionKind<SETFIELD_ACTION, ActionCode::SetField> {
 public:
  explicit SETFIELD_ACTION(uint16_t field_id = 0, std::string text = {});
  SETFIELD_ACTION(uint16_t field_id, double number);

  uint16_t field_id() const { return field_id_; }
  FORMULA_VALUE GetValue() const;  // A text belongs to the action.
  void SetValue(uint16_t field_id, const FORMULA_VALUE& value);

  std::string GetDisplayText(const FDOCUMENT& document) const override;

 protected:
  bool HasParameters() const override { return true; }
  void WriteParameters(RECORDARCHIVE& records) const override;
  void ReadParameters(RECORDARCHIVE& records) override;

 private:
  uint16_t field_id_;
  FORMULA_VALUE::Kind kind_;  // Any kind but a text is stored as a number.
  double number_ = 0;
  std::string text_;
};

// The value as the field would show it; empty when it is of the wrong kind.
std::string FormatActionValue(const FORMULA_VALUE& value, const DATATYPE& type);
bool CountsAsChecked(const FORMULA_VALUE& value);
