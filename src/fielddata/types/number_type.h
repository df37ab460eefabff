#pragma once

#include <optional>
#include <string>

#include "fielddata/types/data_type.h"
#include "fielddata/types/number_format.h"

// The masks by which a number field is drawn. Without a zero mask, 0 is drawn blank.
struct NumberMasks {
  NUMBERFORMAT positive{};
  NUMBERFORMAT negative{.pattern = "-0.00"};
  std::optional<NUMBERFORMAT> zero{};
};

// A number, which is typed and exchanged in plain digits and drawn through a mask.
class NUMBERDATATYPE : public DATATYPE {
 public:
  FieldType GetTypeCode() const override { return FieldType::Number; }
  StreamCode GetStreamCode() const override { return StreamCode::Number; }

  std::optional<double> GetValue() const { return value_; }
  void SetValue(std::optional<double> value) { value_ = value; }

  const NumberMasks& GetMasks() const { return masks_; }
  void SetMasks(NumberMasks masks) { masks_ = std::move(masks); }
  void SetDecimalPlaces(int16_t places) { decimal_places_ = places; }  // The most that may be typed; -1 for any.
  // Counts only together with a default, to which the document's counter is added.
  bool IsAutoIncrement() const { return auto_increment_; }
  void SetAutoIncrement(bool auto_increment) { auto_increment_ = auto_increment; }

  // Between a number and its plain text under the masks' scale. Check a text before parsing it.
  std::string FormatNumber(double value) const;
  double ParseNumber(std::string_view text) const;

 private:
  std::optional<double> value_;
  NumberMasks masks_;
  int16_t decimal_places_ = -1;
  bool auto_increment_ = false;
};
