#pragma once

#include <optional>
#include <string>

#include "fielddata/types/data_type.h"
#include "fielddata/types/numbers/number_format.h"

// The masks by which a number field is drawn. Without a zero mask, 0 is drawn blank.
struct NumberMasks {
  // For 0 without a mask of its own, the positive one gives scale and colour.
  const NUMBERFORMAT& For(double value) const { return value < 0 ? negative : value == 0 && zero ? *zero : positive; }

  NUMBERFORMAT positive{};
  NUMBERFORMAT negative{.pattern = "-0.00"};
  std::optional<NUMBERFORMAT> zero{};
};

// A number, which is typed and exchanged in plain digits and drawn through a mask. An empty one is drawn, tested and
// calculated with as 0.
class NUMBERDATATYPE : public DATATYPE {
 public:
  FieldType GetTypeCode() const override { return FieldType::Number; }
  StreamCode GetStreamCode() const override { return StreamCode::Number; }
  std::unique_ptr<DATATYPE> Clone() const override { return std::make_unique<NUMBERDATATYPE>(*this); }
  void InitDefaults() override;

  std::optional<double> GetValue() const { return value_; }
  void SetValue(std::optional<double> value) { value_ = value; }
  bool IsEmpty() const override { return !value_; }
  void EmptyValue() override { value_.reset(); }
  Verdict CheckValue() const override { return CheckNumber(value_.value_or(0), true); }
  int CompareValue(const DATATYPE& other) const override;

  const NumberMasks& GetMasks() const { return masks_; }
  void SetMasks(NumberMasks masks) { masks_ = std::move(masks); }
  void SetLegacyMasks(int decimals, bool currency);
  void SetDecimalPlaces(int16_t places) { decimal_places_ = places; }   // The most that may be typed; -1 for any.
  void SetDefault(std::optional<double> number) { default_ = number; }  // Unlike a default text, it is not checked.
  // Counts only together with a default, to which the document's counter is added.
  bool IsAutoIncrement() const { return auto_increment_; }
  void SetAutoIncrement(bool auto_increment) { auto_increment_ = auto_increment; }

  // Between a number and its plain text under the masks' scale. Check a text before parsing it.
  std::string FormatNumber(double value) const;
  double ParseNumber(std::string_view text) const;

  bool HasTextValue() const override { return true; }
  std::string GetValueText() const override { return value_ ? FormatNumber(*value_) : std::string(); }
  Verdict ValidateText(std::string_view text, bool check_condition = true) const override;
  void SetValueText(std::string_view text) override;

  std::string GetExportText() const override { return value_ ? FormatNumberDigits(*value_) : std::string(); }
  void WriteCsvValue(CArchive& archive) const override;

  Verdict SetCondition(const ConditionTexts& condition) override;
  ConditionTexts GetCondition() const override;
  bool TestCondition(double number) const { return condition_.Test(number); }
  std::string GetConditionText() const;
  Verdict CheckColumnLimits(double number) const { return limits().CheckNumber(number); }
  std::string GetDefaultText(uint32_t counter = 0) const override;
  Verdict SetDefaultText(std::string_view text, uint32_t counter = 0) override;

  FORMULA_VALUE GetFormulaValue() const override;
  ColumnTransfer GetColumnValue(DBCOLUMNVALUE& column) override;
  void SetFromColumnValue(const DBCOLUMNVALUE& column) override;
  size_t TakeRawValue(std::span<char> buffer) override;
  size_t SetRawValue(std::string_view bytes) override;

  // Nothing for a value that is not finite.
  std::optional<NumberLayout> LayoutNumber(CharWidthTable widths, std::optional<int> available_width) const;
  void DrawValue(DRAWCONTEXT& context, const CRect& rect, FFIELD& field) const override;
  bool SelectsAllOnEdit() const override { return true; }

 protected:
  void TakeDefault(uint32_t counter) override { value_ = GetDefault(counter); }
  void TakeFormulaResult(const FORMULA_VALUE& result) override;
  bool DiffersFromValue(std::string_view text) const override { return ParseValue(text) != value_; }

  void WriteElements(RECORDARCHIVE& records) const override;
  bool ReadElement(RECORDARCHIVE& records, RecordTag tag) override;
  std::string GetValueData() const override { return value_ ? PackDouble(*value_) : std::string(); }
  void TakeValueData(FieldType type, std::string_view data) override;
  std::string GetRawBytes() const override;
  void TakeRawBytes(std::string_view bytes) override;

 private:
  std::optional<double> ParseValue(std::string_view text) const;
  std::optional<double> GetDefault(uint32_t counter) const;
  Verdict CheckNumber(double number, bool check_condition) const;
  std::string FormatBriefly(double value) const;

  std::optional<double> value_;
  std::optional<double> default_;
  NumberMasks masks_;
  Condition<double> condition_;
  int16_t decimal_places_ = -1;
  bool auto_increment_ = false;
};
