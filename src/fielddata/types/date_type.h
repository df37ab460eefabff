#pragma once

#include <optional>
#include <string>

#include "fielddata/types/calendar.h"
#include "fielddata/types/data_type.h"
#include "fielddata/types/date_text.h"

// A date, held as a day number and drawn through a mask.
class DATEDATATYPE : public DATATYPE {
 public:
  FieldType GetTypeCode() const override { return FieldType::Date; }
  StreamCode GetStreamCode() const override { return StreamCode::Date; }

  double GetValue() const { return value_; }  // 0 for no date.
  void SetValue(double serial) { value_ = serial; }

  const std::string& GetMask() const { return mask_; }
  void SetMask(std::string mask);
  std::string GetMaskedText() const { return FormatDate(value_, mask_); }

  // The order in which day and month are typed: the mask's or, when that does not say, the user's.
  DateOrder GetDateOrder() const;

  static std::string FormatDate(double serial, std::string_view mask) { return FormatDateText(serial, mask); }
  std::optional<double> ParseDate(std::string_view text) const { return ParseDateText(text, GetDateOrder()); }

 private:
  double value_ = 0;
  std::string mask_;
};
