#pragma once

#include <string>

#include "fielddata/types/data_type.h"

// One line of text. The value names its typefaces, so that it can move between forms; in the editor and for drawing
// they are indices.
class TEXTDATATYPE : public DATATYPE {
 public:
  FieldType GetTypeCode() const override { return FieldType::Text; }
  StreamCode GetStreamCode() const override { return StreamCode::Text; }
  std::unique_ptr<DATATYPE> Clone() const override { return std::make_unique<TEXTDATATYPE>(*this); }

  std::optional<uint32_t> GetMaxLength() const override { return limits().size(); }

  const std::string& GetValue() const { return value_; }
  std::string GetPlainText() const;       // Without format codes.
  std::string GetEditorFormText() const;  // With typeface indices.
  bool IsEmpty() const override { return value_.empty(); }
  void EmptyValue() override { value_.clear(); }
  Verdict CheckValue() const override { return ValidateText(value_); }
  // Ignores case, and whatever the other text has beyond the length of this one.
  int CompareValue(const DATATYPE& other) const override;

  bool HasTextValue() const override { return true; }
  std::string GetValueText() const override { return value_; }
  Verdict ValidateText(std::string_view text, bool check_condition = true) const override;
  void SetValueText(std::string_view text) override;

  std::string GetExportText() const override { return GetEditorFormText(); }
  void WriteCsvValue(CArchive& archive) const override { WriteCsvText(archive, value_); }

  Verdict SetCondition(const ConditionTexts& condition) override;
  ConditionTexts GetCondition() const override;
  bool TestCondition(std::string_view text) const;
  std::string GetConditionText() const;
  std::string GetDefaultText(uint32_t = 0) const override { return default_; }
  Verdict SetDefaultText(std::string_view text, uint32_t counter = 0) override;
  void SetValueFromList(const Substitutions& substitutions) override;

  FORMULA_VALUE GetFormulaValue() const override;
  void RestartColumnRead() override { column_offset_ = 0; }
  ColumnTransfer GetColumnValue(DBCOLUMNVALUE& column) override;
  void SetFromColumnValue(const DBCOLUMNVALUE& column) override;
  void SetFromColumnBuffer(std::optional<std::string_view> piece) override;
  size_t SetRawValue(std::string_view bytes) override;

  void DrawValue(DRAWCONTEXT& context, const CRect& rect, FFIELD& field) const override;
  bool HasWords() const override { return true; }

 protected:
  void TakeDefault(uint32_t) override { value_ = default_; }
  void TakeFormulaResult(const FORMULA_VALUE& result) override;
  bool DiffersFromValue(std::string_view text) const override { return text != value_; }
  void TakeEditorText() override;

  void WriteElements(RECORDARCHIVE& records) const override;
  bool ReadElement(RECORDARCHIVE& records, RecordTag tag) override;
  std::string GetValueData() const override { return value_; }
  void TakeValueData(FieldType type, std::string_view data) override;

  // The condition and the default, which a memo stores under tags of its own.
  struct RuleTags {
    RecordTag condition;
    RecordTag default_value;
  };
  void WriteRules(RECORDARCHIVE& records, RuleTags tags) const;
  bool ReadRule(RECORDARCHIVE& records, RecordTag tag, RuleTags tags);

 private:
  static constexpr RuleTags kRuleTags = {.condition = 0x81, .default_value = 0x82};

  std::string value_;
  std::string default_;
  ConditionTexts condition_;
  size_t column_offset_ = 0;  // How much of the value has gone to the column.
};

// Text of several lines, which keeps its character formats.
class MEMODATATYPE : public TEXTDATATYPE {
 public:
  FieldType GetTypeCode() const override { return FieldType::Memo; }
  StreamCode GetStreamCode() const override { return StreamCode::Memo; }
  std::unique_ptr<DATATYPE> Clone() const override { return std::make_unique<MEMODATATYPE>(*this); }

  bool IsMultiLine() const override;  // Never when bound to a short column.
  void SetMultiLine(bool multi_line) { multi_line_ = multi_line; }

  std::string GetExportText() const override { return GetPlainText(); }
  void WriteCsvValue(CArchive& archive) const override { WriteCsvText(archive, GetPlainText()); }

 protected:
  void WriteElements(RECORDARCHIVE& records) const override;
  bool ReadElement(RECORDARCHIVE& records, RecordTag tag) override;

 private:
  static constexpr RecordTag kTextGroup = 3;
  static constexpr RecordTag kMultiLineRecord = 0x81;
  static constexpr RuleTags kRuleTags = {.condition = 0x82, .default_value = 0x83};

  bool multi_line_ = true;
};
