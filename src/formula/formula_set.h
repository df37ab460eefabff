#pragma once

#include <cstdint>
#include <memory>

#include "formula/formula_callback.h"
#include "framework/base/export.h"

class FORMULA;
class FormulaList;
class FormulaOwner;

// A form's calculations: at most one compiled formula for each field id. The set knows nothing of forms, fields or
// files; it asks its owner through one callback. Results of type int are 1 or 0.
class VELLUM_EXPORT FORMULA_SET {
 public:
  // The parameter count of a function that takes one or more.
  static constexpr short kAnyParameters = 10000;

  FORMULA_SET();  // Without a callback the set has no fields, and nothing is read or written.
  FORMULA_SET(void* owner, FormulaCallbackProc callback);
  FORMULA_SET(const FORMULA_SET& other);
  FORMULA_SET& operator=(const FORMULA_SET& other);
  ~FORMULA_SET();

  // Replaces the field's formula; a null or empty text only removes it. A failure leaves the set as it was and its
  // message in `error_text`, which holds `kFormulaNameSize` bytes.
  int AddFormula(uint16_t field_id, const char* text, char* error_text);

  // Appends compiled tokens unchecked. The set takes them over; they come from new[].
  void AddFormulaDirect(uint16_t field_id, uint8_t* tokens, short length);

  FORMULA* GetFormula(uint16_t field_id);
  int IsIDInSet(uint16_t field_id);
  int RemoveFormula(uint16_t field_id);

  // Writes the formula back into `text`, which holds `kFormulaTextSize` bytes. 0 when the field has none.
  int GetFormulaString(uint16_t field_id, char* text);

  int SaveSet(uint8_t tag);
  int Load();  // The group's tag has been read.

  // Brings everything up to date after a change of that field; with 0, whatever is out of date already.
  void Calculate(uint16_t field_id);
  void SetAllOutOfDate();
  void SetFieldDependantsOOD(uint16_t field_id);

  // The built-in functions count from 1; index 0 is the plain bracket. A name includes its "(".
  short GetNumFunctions();
  const char* GetFunction(short index);
  short GetParameters(short index);
  short GetIndex(const char* text);  // Of the function whose name starts the text, in any case; -1 for none.

 private:
  static void RemoveSpaces(char* text);
  FormulaOwner owner() const;

  void* owner_ = nullptr;
  FormulaCallbackProc callback_ = nullptr;
  std::unique_ptr<FormulaList> formulas_;
};
