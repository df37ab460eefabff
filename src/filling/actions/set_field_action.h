#pragma once

#include <string>
#include <utility>

#include "filling/actions/button_action.h"
#include "formula/formula_value.h"

class FFIELD;

// Gives a field a fixed value and recalculates what depends on it.
class SETFIELD_ACTION : public ActionKind<SETFIELD_ACTION, ActionCode::SetField> {
 public:
  explicit SETFIELD_ACTION(uint16_t field_id = 0, std::string text = {});
  SETFIELD_ACTION(uint16_t field_id, double number);

  uint16_t field_id() const { return field_id_; }
  FORMULA_VALUE GetValue() const;  // A text belongs to the action.

  std::string GetDisplayText(const FDOCUMENT& document) const override;
  bool Edit(FDOCUMENT& document) override;
  bool Execute(FDOCUMENT& document, bool& keep_field) override;

 protected:
  bool HasParameters() const override { return true; }
  void WriteParameters(RECORDARCHIVE& records) const override;
  void ReadParameters(RECORDARCHIVE& records) override;

 private:
  uint16_t field_id_;
  uint8_t kind_;
  double number_ = 0;
  std::string text_;
};
