#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fielddata/types/column.h"
#include "fielddata/types/condition.h"
#include "fielddata/types/field_type.h"
#include "fielddata/types/leave_mode.h"
#include "fielddata/types/verdict.h"
#include "framework/base/geometry.h"
#include "framework/base/object.h"
#include "model/records/record_archive.h"

class DRAWCONTEXT;
struct EditorRequest;
struct EditorSnapshot;
class FFIELD;
struct FORMULA_VALUE;
class ObjectView;
struct Substitutions;
class TEXTEDITWND;
class ValueEditor;

// The value of one field together with its rules. It turns the value into text and back, checks, draws and stores it,
// answers formulas, and runs the editor in which the user changes it. The base class holds no value.
class DATATYPE : public CObject {
 public:
  // A new data type with its defaults. Any code but those of memo, number, check box and date gives a text.
  static std::unique_ptr<DATATYPE> Create(FieldType type);

  DATATYPE();
  ~DATATYPE() override;
  DATATYPE& operator=(const DATATYPE&) = delete;

  virtual FieldType GetTypeCode() const { return FieldType::None; }
  virtual StreamCode GetStreamCode() const { return StreamCode::None; }
  virtual std::unique_ptr<DATATYPE> Clone() const { return nullptr; }  // The definition and the value.
  virtual void InitDefaults() {}
  virtual bool IsMultiLine() const { return false; }
  virtual std::optional<uint32_t> GetMaxLength() const { return std::nullopt; }  // Nothing for no limit.

  // The value.

  virtual bool IsEmpty() const { return false; }
  virtual void EmptyValue() {}
  virtual void ClearValue();                  // Also forgets the error marker and the dirty flag.
  void ResetToDefault(uint32_t counter = 0);  // An auto-increment number adds the counter.
  virtual Verdict CheckValue() const { return Verdict::Accept(); }
  // Negative, 0 or positive; 0 for a value of another type.
  virtual int CompareValue(const DATATYPE&) const { return 0; }

  // Changed since it was last written to a data file.
  bool IsDirty() const { return dirty_; }
  void SetDirty(bool dirty) { dirty_ = dirty; }
  // The string id of what is drawn in place of the value after a formula has failed; 0 for none.
  UINT GetErrorMarker() const { return error_marker_; }
  // Neither the user nor a formula changes a read-only value.
  bool IsReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only) { read_only_ = read_only; }

  // The value as the user types it. Check a text before setting it.

  virtual bool HasTextValue() const { return false; }
  virtual std::string GetValueText() const { return {}; }
  virtual Verdict ValidateText(std::string_view, bool /*check_condition*/ = true) const { return Verdict::Accept(); }
  virtual void SetValueText(std::string_view) {}

  // The value as it is submitted and exported.

  bool IsExportable() const { return GetTypeCode() != FieldType::None; }
  virtual std::string GetExportText() const { return {}; }
  virtual void WriteCsvValue(CArchive& archive) const;
  static void WriteCsvText(CArchive& archive, std::string_view text);  // In quotes, with backslash escapes.

  // The designer's rules. A check box has neither a condition nor a default text.

  virtual Verdict SetCondition(const ConditionTexts&) { return Verdict::Refuse(std::string()); }
  virtual ConditionTexts GetCondition() const { return {}; }
  ConditionOperator GetConditionOperator() const { return GetCondition().op; }
  virtual std::string GetDefaultText(uint32_t /*counter*/ = 0) const { return {}; }
  virtual Verdict SetDefaultText(std::string_view, uint32_t /*counter*/ = 0) { return Verdict::Refuse(std::string()); }
  virtual void SetValueFromList(const Substitutions&) {}  // Replaces a default that is a placeholder.

  // Formulas.

  virtual FORMULA_VALUE GetFormulaValue() const;
  void SetFormulaValue(const FORMULA_VALUE& result);

  // Database columns. A long text travels in pieces.

  void SetColumnLimits(SqlType type, uint32_t size = 0, int16_t decimal_places = 0);
  virtual void RestartColumnRead() {}
  virtual ColumnTransfer GetColumnValue(DBCOLUMNVALUE&) { return ColumnTransfer::Done; }
  void ClearForColumn() { ClearValue(); }
  virtual void SetFromColumnValue(const DBCOLUMNVALUE&) {}
  virtual void SetFromColumnBuffer(std::optional<std::string_view> /*piece*/) {}  // Nothing stands for a null.

  // Stored forms. The definition is a group under the stream code, which the reader's caller has consumed. A value is
  // its type code, a 32-bit length and the data; give `ReadValue` the code when that has been read already. A value of
  // another type is skipped, and the answer is false only when the archive ends too soon.

  void WriteDefinition(RECORDARCHIVE& records) const;
  void ReadDefinition(RECORDARCHIVE& records);
  void WriteValue(CArchive& archive) const;
  bool ReadValue(CArchive& archive, std::optional<FieldType> type = std::nullopt);

  // The value as raw bytes. Taking them empties the value, which is then withheld until they are given back. Both
  // answer how many bytes they used.

  bool HasRawValue() const { return IsExportable(); }
  size_t GetRawSize() const { return GetRawBytes().size(); }
  virtual size_t TakeRawValue(std::span<char> buffer);
  virtual size_t SetRawValue(std::string_view bytes);
  bool IsWithheld() const { return withheld_; }
  void SetWithheld(bool withheld) { withheld_ = withheld; }

  // Drawing. Rectangles are in page twips.

  virtual void DrawValue(DRAWCONTEXT&, const CRect& /*rect*/, FFIELD&) const {}
  // What has to be drawn again when only the value has changed.
  virtual CRect GetValueArea(const DRAWCONTEXT& context, const FFIELD& field) const;
  void InvalidateValue(const DRAWCONTEXT& context, ObjectView& view, const FFIELD& field) const;

  // Editing in place. When an editor cannot be made, the type simply has none.

  virtual bool IsEditBlocked() const { return false; }  // No editor opens, and the field is only selected.
  virtual void CreateEditor(const EditorRequest& request);
  virtual bool DestroyEditor(ObjectView& view, LeaveMode mode);  // False when the editor stays open.
  virtual void MoveTextEditor(const DRAWCONTEXT& context, const FFIELD& field);
  virtual void ShowEditor(bool show);
  virtual void FocusEditor();
  virtual bool SelectsAllOnEdit() const { return false; }
  // What is being typed, for the next editor on the field to go on from after this one has been closed.
  std::optional<EditorSnapshot> TakeTyping() const;
  void ResumeTyping(const EditorSnapshot& typed);
  ValueEditor* GetTextEditor() const { return editor_.get(); }
  TEXTEDITWND* GetEditorWindow() const;
  bool IsEditChanged() const;  // An editor is open and holds something other than the value.
  // The value has changed since the editor was opened.
  bool WasChangedInEdit() const { return changed_in_edit_; }
  void SetChangedInEdit() { changed_in_edit_ = true; }

  // A spell checker's walk over the words in the editor: fetch the next one, show it, replace it.
  virtual bool HasWords() const { return false; }
  std::optional<std::string> GetEditorState();
  void EditUpdate();
  void TakeEditorValue(std::string_view replacement);

  // Reserved for the design tool's data types.
  virtual void SpareHookA() {}
  virtual void SpareHookB() {}
  virtual void SpareHookC() {}

 protected:
  DATATYPE(const DATATYPE&);  // A copy has none of the state kept here.

  const DBCOLUMNLIMITS& limits() const { return limits_; }
  void MarkChanged() { dirty_ = changed_in_edit_ = true; }
  void MarkTyped();  // What the user types also replaces an error marker.
  // Ends the storing of a formula result.
  void MarkCalculated(bool value_changed, UINT error_marker);

  virtual void TakeDefault(uint32_t /*counter*/) {}
  virtual void TakeFormulaResult(const FORMULA_VALUE&) {}
  virtual bool DiffersFromValue(std::string_view /*text*/) const { return false; }
  virtual void TakeEditorText() {}

  virtual void WriteElements(RECORDARCHIVE&) const {}
  virtual bool ReadElement(RECORDARCHIVE&, RecordTag) { return false; }  // False for a tag that it does not know.
  virtual std::string GetValueData() const { return {}; }
  virtual void TakeValueData(FieldType, std::string_view /*data*/) {}
  virtual std::string GetRawBytes() const { return GetValueData(); }
  virtual void TakeRawBytes(std::string_view bytes) { TakeValueData(GetTypeCode(), bytes); }

  // The data of a stored number, date or check box.
  static std::string PackDouble(double value);
  static std::optional<double> UnpackDouble(std::string_view data);

  // Draws a formatted text, or what stands in for a withheld or failed value.
  void DrawValueText(DRAWCONTEXT& context, const CRect& rect, const FFIELD& field, std::string_view text) const;
  std::string GetErrorText() const;

  std::unique_ptr<ValueEditor> editor_;

 private:
  DBCOLUMNLIMITS limits_;
  UINT error_marker_ = 0;
  bool dirty_ = false;
  bool changed_in_edit_ = false;
  bool read_only_ = false;
  bool withheld_ = false;
};

// Reads and drops so many bytes; false when the archive ends first.
bool SkipArchiveBytes(CArchive& archive, uint32_t count);
