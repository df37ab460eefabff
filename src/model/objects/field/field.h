#pragma once

#include <windows.h>

#include <oleauto.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fielddata/text/text_style.h"
#include "fielddata/types/field_type.h"
#include "fielddata/types/leave_mode.h"
#include "model/objects/core/framed_object.h"

class CArchive;
class DATATYPE;
class DRAWCONTEXT;
class FIELDVALUES;
class FieldFiller;
class ObjectView;
class ValueEditor;

// How a value is tied to its field in a data file.
enum class ValueKey { Id, Name };

// A fill-in field: a form object that owns a data type, which holds its value. It opens and closes the editor, and
// sets off the recalculation once a change has been accepted.
class FFIELD : public FilledObject {
 public:
  static constexpr uint16_t kNoId = 0xFFFF;

  // One of the form's built-in fields.
  static std::unique_ptr<FFIELD> CreateNamed(UINT name_id, uint16_t field_id);

  FFIELD();
  ~FFIELD() override;

  ObjectType GetType() const override { return ObjectType::Field; }
  bool CreateParts() override;  // Among them a text data type.
  bool Init(const CHARFORMAT& format);
  bool InitWithParts(uint8_t text_option, const BASICSHADE& fill, const BORDER& frame, const CHARFORMAT& format);
  std::unique_ptr<FORMOBJ> Clone() const override;
  void MakeSample() override;
  // Takes the look, the rules and the value, but not the place, the name or the id.
  void CopyFrom(const FFIELD& source);

  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;

  std::string MakeDefaultName() const override;
  bool ValidateName(std::string& name, FDOCUMENT& document) const override;

  // The id by which formulas and data files know the field.
  uint16_t GetFieldId() const { return id_; }
  void SetFieldId(uint16_t id) { id_ = id; }

  DATATYPE* GetDataType() const { return data_type_.get(); }
  void SetDataType(std::unique_ptr<DATATYPE> data_type);
  DATATYPE& CreateDataType(FieldType type);
  bool HasTypedValue() const;

  // A field with values is a list field. The list drops down from the field's bottom edge.
  FIELDVALUES* GetListValues() const { return list_values_.get(); }
  void SetListValues(std::unique_ptr<FIELDVALUES> values, int list_height);
  virtual CRect GetDropButtonRect(const DRAWCONTEXT& context) const;

  const std::string& GetHelpText() const { return help_text_; }
  void SetHelpText(std::string text) { help_text_ = std::move(text); }
  bool ShowHelp(HWND owner, const CRect& screen_rect) const;  // False when there is no help text.
  bool IsHelpShown() const;

  // A locked field takes neither input nor imported values; a calculated one takes no input.
  bool IsLocked() const { return locked_; }
  void SetLocked(bool locked) { locked_ = locked; }
  bool IsNoInput() const { return no_input_ != 0; }
  void SetNoInput(bool no_input) { no_input_ = no_input; }
  bool IsRequired() const { return required_ != 0; }
  void SetRequired(bool required) { required_ = required; }
  bool IsUpToDate() const { return up_to_date_; }
  void SetUpToDate(bool up_to_date) { up_to_date_ = up_to_date; }

  std::optional<CHARFORMAT> GetCharFormat() const override;
  std::optional<uint8_t> GetTextOption() const override;
  std::optional<PropertyValue> GetProperty(PropertyKind kind) const override;
  TextStyle GetTextStyle() const;
  std::vector<int> GetPropertyKinds() const override;
  void SetCharFormat(const CHARFORMAT& format) override;  // While an editor is open, that of its selection.
  void ApplyCharFormat(const CHARFORMAT& format) override;
  void SetTextOption(uint8_t option) override;
  void SetProperty(PropertyKind kind, const PropertyValue& value) override;
  bool RefreshCharFormat(const CHARFORMAT& format, ObjectView* view) override;
  void NotifyCharFormat(const FontVisitor&) const override {}
  bool SetValueFromList(const Substitutions& substitutions) override;
  bool CanHide() const override { return true; }

  CRect GetRect() const override;                        // Reaches down over the list.
  CRect GetValueRect(const DRAWCONTEXT& context) const;  // Where the value is drawn and edited.
  CSize GetMaxSize(DRAWCONTEXT& context) const override;
  int MeasureLine(const DRAWCONTEXT& context) const;
  TEXTMETRICA GetFontMetrics(const DRAWCONTEXT& context) const;
  FORMOBJ* ObjectAt(const DRAWCONTEXT& context, CPoint device_point) override;
  HandleMask GetHandleMask() const override { return 0; }
  TrackerHit HitTestTracker(const DRAWCONTEXT& context, CPoint point) const override;
  bool SetCursor(ObjectView& view, UINT hit_test) const override;

  bool Draw(DRAWCONTEXT& context) override;
  bool IsDrawnIn(const DRAWCONTEXT&) const override { return true; }
  void Invalidate(ObjectView* view) override;
  bool HasSimpleStyle() const override;
  std::unique_ptr<FRAMEPIECE> AddFramePieces(const DRAWCONTEXT& context) const override;

  // Filling in. `click` is in page twips; `toggle` has a check box take it as a click on the box.
  bool CanEdit() const;
  void BeginEdit(ObjectView& view, std::optional<CPoint> click = std::nullopt, bool toggle = false);
  bool LeaveField(ObjectView& view, LeaveMode mode);  // False when the editor stays open.
  bool Validate(FieldFiller* view, bool show_message, bool make_current);
  void ShowEditor();
  void HideEditor();
  void FocusEditor();
  bool HasEditor() const override;
  CWnd* GetEditorWindow() const override;
  void PlaceEditor(ObjectView& view) override;
  void RedrawEditor() override;

  uint8_t GetEditorState(ObjectView& view, std::string& word) override;
  void TakeEditorValue(ObjectView& view, std::string_view replacement) override;
  void EditUpdate() override;
  void CloseEditor() override;

  // Check boxes. Clearing the siblings does nothing unless this box is exclusive.
  void ToggleValue(ObjectView& view);
  void RedrawValue(ObjectView& view);
  void UncheckGroupSiblings(ObjectView* view, bool mark_formulas);

  // Has the value drawn again, in the document's other views too when this one is active.
  void InvalidateValue(ObjectView* view);

  // Both give the default, to which an auto-increment number adds the counter; the first also marks it as unchanged.
  void ResetValue(uint32_t counter = 0);
  void ResetToDefault(uint32_t counter = 0);

  // Data files. The reader's caller has consumed the key.
  void WriteValue(CArchive& archive, ValueKey key);
  bool ReadValue(CArchive& archive, bool mark_changed);

  // Script events; they do nothing without a script host. A change is accepted unless the script refuses it.
  void FireEnter(void* script_host);
  void FireExit(void* script_host, bool by_tab);
  bool FireChange(void* script_host);

  // What a table cell answers differently.
  virtual FFIELD* GetCellAbove() const { return nullptr; }
  virtual FFIELD* GetCellBelow() const { return nullptr; }
  virtual std::string GetScriptName() const { return GetName(); }
  virtual BSTR GetTableName() const;
  virtual BSTR GetColumnName() const;
  virtual uint16_t GetRow() const { return 0; }

 protected:
  // The number of the enter event; those of exit and change follow it.
  virtual int GetFirstScriptEvent() const { return 1; }

  bool HasRoundCorners() const override { return !list_values_; }

 private:
  enum class ScriptEvent { Enter, Exit, Change };

  bool IsCheckBox() const;
  ValueEditor* GetTextEditor() const;
  void CopyContentFrom(const FFIELD& source);
  int GetOneLineHeight(const DRAWCONTEXT& context) const;
  int GetListHeight() const;

  bool ReadElement(RECORDARCHIVE& records, RecordTag tag, const TYPEFACETABLE& typefaces);
  void ReadDataType(RECORDARCHIVE& records);
  void ReadListValues(RECORDARCHIVE& records);

  void OfferList(ValueEditor& editor, const DRAWCONTEXT& context) const;
  bool AcceptChange(ObjectView& view);
  void FireEvent(void* script_host, ScriptEvent event, VARIANT* argument);

  uint16_t id_ = kNoId;
  std::unique_ptr<DATATYPE> data_type_;
  std::unique_ptr<FIELDVALUES> list_values_;
  int list_height_ = 0;
  std::string help_text_;
  CHARFORMAT format_;
  uint8_t text_option_ = 0;
  uint16_t line_height_ = kAutomaticLineHeight;
  std::array<unsigned long, 3> script_event_ids_ = {6, 6, 6};  // The script host's own; it may change them.
  uint8_t spare_flag_ = 1;                                     // Only passed on from file to file.
  bool locked_ = false;
  // Set when not 0. Other writers store other values than 1, which are written back as they came.
  uint8_t no_input_ = 0;
  uint8_t required_ = 0;
  bool up_to_date_ = true;
};
