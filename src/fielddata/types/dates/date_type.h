#pragma once

#include <optional>
#include <string>

#include "fielddata/types/data_type.h"
#include "fielddata/types/dates/calendar.h"
#include "fielddata/types/dates/date_text.h"

// A date, held as a day number and drawn through a mask. It is always edited as day, month and year in digits.
class DATEDATATYPE : public DATATYPE {
 public:
  FieldType GetTypeCode() const override { return FieldType::Date; }
  StreamCode GetStreamCode() const override { return StreamCode::Date; }
  std::unique_ptr<DATATYPE> Clone() const override { return std::make_unique<DATEDATATYPE>(*this); }
  void InitDefaults() override;

  double GetValue() const { return value_; }  // 0 for no date.
  void SetValue(double serial) { value_ = serial; }
  bool IsEmpty() const override { return value_ == 0; }
  void EmptyValue() override { value_ = 0; }
  Verdict CheckValue() const override;
  int CompareValue(const DATATYPE& other) const override;

  const std::string& GetMask() const { return mask_; }
  void SetMask(std::string mask);
  std::string GetMaskedText() const { return FormatDate(value_, mask_); }

  // The order in which day and month are typed: that of the text with which an editor opened, else the mask's or,
  // when that does not say, the user's.
  DateOrder GetDateOrder() const;

  static std::string FormatDate(double serial, std::string_view mask) { return FormatDateText(serial, mask); }
  std::optional<double> ParseDate(std::string_view text) const { return ParseDateText(text, GetDateOrder()); }

  bool HasTextValue() const override { return true; }
  std::string GetValueText() const override;
  Verdict ValidateText(std::string_view text, bool check_condition = true) const override;
  void SetValueText(std::string_view text) override;

  std::string GetExportText() const override { return GetMaskedText(); }
  void WriteCsvValue(CArchive& archive) const override;

  Verdict SetCondition(const ConditionTexts& condition) override;
  ConditionTexts GetCondition() const override;
  bool TestCondition(double serial) const { return condition_.Test(serial); }
  bool TestConditionText(std::string_view text) const;  // A text that is no date fails.
  std::string GetConditionText() const;
  std::string GetDefaultText(uint32_t = 0) const override { return FormatDate(default_, mask_); }
  Verdict SetDefaultText(std::string_view text, uint32_t counter = 0) override;

  FORMULA_VALUE GetFormulaValue() const override;
  ColumnTransfer GetColumnValue(DBCOLUMNVALUE& column) override;
  void SetFromColumnValue(const DBCOLUMNVALUE& column) override;

  void DrawValue(DRAWCONTEXT& context, const CRect& rect, FFIELD& field) const override;
  bool SelectsAllOnEdit() const override { return true; }

 protected:
  void TakeDefault(uint32_t) override { value_ = default_; }
  void TakeFormulaResult(const FORMULA_VALUE& result) override;
  bool DiffersFromValue(std::string_view text) const override { return ParseDate(text) != value_; }

  void WriteElements(RECORDARCHIVE& records) const override;
  bool ReadElement(RECORDARCHIVE& records, RecordTag tag) override;
  std::string GetValueData() const override { return PackDouble(value_); }
  void TakeValueData(FieldType type, std::string_view data) override;

 private:
  DateOrder GetValueTextOrder() const;
  void ReadMask(RECORDARCHIVE& records);

  double value_ = 0;
  double default_ = 0;
  std::string mask_;
  DateMaskTraits traits_;
  Condition<double> condition_;
};
