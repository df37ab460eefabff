#pragma once

#include <string>

#include "fielddata/types/data_type.h"

class CWnd;

enum class CheckStyle : uint8_t { None = 0, Cross = 1, Tick = 2, Dot = 3 };

// A check box with its label. While its field is current, a transparent window over the field takes the keys and
// clicks, and every toggle takes effect at once. The text editor of this type edits the label, not the value.
class CHECK_DATATYPE : public DATATYPE {
 public:
  CHECK_DATATYPE();
  ~CHECK_DATATYPE() override;

  FieldType GetTypeCode() const override { return FieldType::Check; }
  StreamCode GetStreamCode() const override { return StreamCode::Check; }
  std::unique_ptr<DATATYPE> Clone() const override;
  void InitDefaults() override { checked_ = definition_.default_checked; }

  bool IsChecked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }
  void SetDefaultChecked(bool checked) { definition_.default_checked = checked; }
  void EmptyValue() override { checked_ = false; }
  int CompareValue(const DATATYPE& other) const override;
  std::string GetExportText() const override { return checked_ ? "TRUE" : "FALSE"; }

  CheckStyle GetStyle() const { return definition_.style; }
  void SetStyle(CheckStyle style) { definition_.style = style; }
  bool IsBoxOnRight() const { return definition_.box_on_right; }
  void SetBoxOnRight(bool on_right) { definition_.box_on_right = on_right; }
  const std::string& GetLabel() const { return definition_.label; }
  void SetLabel(std::string label) { definition_.label = std::move(label); }
  // Checking an exclusive box clears every other box of its object list, and a click never clears it.
  bool IsExclusive() const { return definition_.exclusive; }
  void SetExclusive(bool exclusive) { definition_.exclusive = exclusive; }

  FORMULA_VALUE GetFormulaValue() const override;
  ColumnTransfer GetColumnValue(DBCOLUMNVALUE& column) override;
  void SetFromColumnValue(const DBCOLUMNVALUE& column) override;

  // In page twips.
  CRect GetBoxRect(const DRAWCONTEXT& context, const FFIELD& field) const;
  CRect GetLabelRect(const DRAWCONTEXT& context, const FFIELD& field) const;
  CRect GetControlRect(const DRAWCONTEXT& context, const FFIELD& field) const;  // The label's first line.
  CRect GetValueArea(const DRAWCONTEXT& context, const FFIELD& field) const override;
  void DrawValue(DRAWCONTEXT& context, const CRect& rect, FFIELD& field) const override;

  void CreateEditor(const EditorRequest& request) override;
  bool DestroyEditor(ObjectView& view, LeaveMode mode) override;
  void MoveTextEditor(const DRAWCONTEXT& context, const FFIELD& field) override;
  void ShowEditor(bool show) override;
  void FocusEditor() override;
  CWnd* GetCheckWindow() const { return check_window_.get(); }
  void ToggleValue(ObjectView& view, FFIELD& field);

  // Opens the label's editor when the point lies in the label, and answers whether it does.
  bool OpenEditor(ObjectView& view, FFIELD& field, CPoint device_point);
  void CloseTextEditor(bool take_text);
  bool HasWords() const override { return true; }

 protected:
  void TakeDefault(uint32_t) override { checked_ = definition_.default_checked; }
  void TakeFormulaResult(const FORMULA_VALUE& result) override;
  void TakeEditorText() override;

  void WriteElements(RECORDARCHIVE& records) const override;
  bool ReadElement(RECORDARCHIVE& records, RecordTag tag) override;
  std::string GetValueData() const override { return PackDouble(checked_); }
  void TakeValueData(FieldType type, std::string_view data) override;
  std::string GetRawBytes() const override { return std::string(1, checked_); }
  void TakeRawBytes(std::string_view bytes) override { checked_ = bytes.front() != 0; }

 private:
  void OpenTextEditor(const EditorRequest& request);

  struct Definition {
    CheckStyle style = CheckStyle::Cross;
    bool box_on_right = true;
    bool exclusive = false;
    bool default_checked = false;
    std::string label;
  };

  Definition definition_;
  bool checked_ = true;
  std::unique_ptr<CWnd> check_window_;
};
