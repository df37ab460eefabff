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

class CArchive;
class DRAWCONTEXT;
class FBASEVIEW;
class FFIELD;
class RECORDARCHIVE;
class TEXTEDITWND;
struct FORMULA_VALUE;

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

  // The value.
  virtual bool IsEmpty() const { return false; }
  virtual void EmptyValue() {}
  virtual void ClearValue();                                // Also forgets the error marker and the dirty flag.
  virtual void ResetToDefault(uint32_t /*counter*/ = 0) {}  // An auto-increment number adds the counter.
  virtual Verdict CheckValue() const { return Verdict::Accept(); }

  // The value as the user types it. Check a text before setting it.
  virtual std::string GetValueText() const { return {}; }
  virtual Verdict ValidateText(std::string_view, bool /*check_condition*/ = true) const { return Verdict::Accept(); }
  virtual void SetValueText(std::string_view) {}

  // The value as it is submitted and exported.
  bool IsExportable() const { return GetTypeCode() != FieldType::None; }
  virtual std::string GetExportText() const { return {}; }
  virtual void WriteCsvValue(CArchive&) const {}
  static void WriteCsvText(CArchive& archive, std::string_view text);  // In quotes, with backslash escapes.

  // The designer's rules. A check box has neither a condition nor a default text.
  virtual Verdict SetCondition(const ConditionTexts&) { return Verdict::Refuse(std::string()); }
  virtual ConditionTexts GetCondition() const { return {}; }
  ConditionOperator GetConditionOperator() const { return GetCondition().op; }
  virtual std::string GetDefaultText(uint32_t /*counter*/ = 0) const { return {}; }
  virtual Verdict SetDefaultText(std::string_view, uint32_t /*counter*/ = 0) { return Verdict::Refuse(std::string()); }
  void SetColumnLimits(SqlType type, uint32_t size = 0, int16_t decimal_places = 0);

  // Formulas. A text that is handed out lives until the value changes.
  virtual FORMULA_VALUE GetFormulaValue() const;
  void SetFormulaValue(const FORMULA_VALUE& result);

  // Stored forms. The definition is a group under the stream code, which the reader's caller has consumed. A value is
  // its type code, a 32-bit length and the data; give `ReadValue` the code when that has been read already. A value of
  // another type is skipped, and the answer is false only when the archive ends too soon.
  void WriteDefinition(RECORDARCHIVE& records) const;
  virtual void ReadDefinition(RECORDARCHIVE& records);
  void WriteValue(CArchive& archive) const;
  bool ReadValue(CArchive& archive, std::optional<FieldType> type = std::nullopt);

  // Changed since it was last written to a data file.
  bool IsDirty() const { return dirty_; }
  void SetDirty(bool dirty) { dirty_ = dirty; }
  // The string id of what is drawn in place of the value after a formula has failed; 0 for none.
  UINT GetErrorMarker() const { return error_marker_; }
  // Neither the user nor a formula changes a read-only value.
  bool IsReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only) { read_only_ = read_only; }

  // The in-place editor.
  TEXTEDITWND* GetEditorWindow() const;
  bool IsEditChanged() const;  // An editor is open and holds something other than the value.

 protected:
  DATATYPE(const DATATYPE&);

 private:
  DBCOLUMNLIMITS limits_;
  UINT error_marker_ = 0;
  bool dirty_ = false;
  bool read_only_ = false;
};

// Reads and drops so many bytes; false when the archive ends first.
bool SkipArchiveBytes(CArchive& archive, uint32_t count);
