#pragma once

#include <string>

#include "fielddata/types/data_type.h"

enum class CheckStyle : uint8_t { None = 0, Cross = 1, Tick = 2, Dot = 3 };

// A check box with its label.
class CHECK_DATATYPE : public DATATYPE {
 public:
  FieldType GetTypeCode() const override { return FieldType::Check; }
  StreamCode GetStreamCode() const override { return StreamCode::Check; }

  bool IsChecked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }
  void SetDefaultChecked(bool checked) { default_checked_ = checked; }

  CheckStyle GetStyle() const { return style_; }
  void SetStyle(CheckStyle style) { style_ = style; }
  bool IsBoxOnRight() const { return box_on_right_; }
  void SetBoxOnRight(bool on_right) { box_on_right_ = on_right; }
  const std::string& GetLabel() const { return label_; }
  void SetLabel(std::string label) { label_ = std::move(label); }
  // Checking an exclusive box clears every other box of its object list, and a click never clears it.
  bool IsExclusive() const { return exclusive_; }
  void SetExclusive(bool exclusive) { exclusive_ = exclusive; }

 private:
  bool checked_ = true;
  bool default_checked_ = false;
  CheckStyle style_ = CheckStyle::Cross;
  bool box_on_right_ = true;
  bool exclusive_ = false;
  std::string label_;
};
