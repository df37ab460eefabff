#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// What a formula set asks of its owner, with the two arguments of each request.
enum class FormulaRequest : uint16_t {
  FindField = 100,         // Name; uint16_t* for its id. Answers whether it was found.
  FieldExists = 101,       // Id.
  IsFieldUpToDate = 102,   // Id. A field that does not exist is up to date.
  SetFieldUpToDate = 103,  // Id; flag.
  GetFieldName = 104,      // Id; buffer.
  FirstCell = 105,         // Range.
  NextCell = 106,          // Range; id. Answers 0 after the last cell.
  GetFieldKind = 107,      // Id. Answers 1 for a number, 2 for a text, else 0.
  GetFieldValue = 108,     // Id; FORMULA_VALUE* to fill.
  ParseRange = 109,        // Text; CellRange* for the range. Answers whether the text names one.
  IsRangeValid = 110,      // Range.
  GetRangeText = 111,      // Range; buffer.
  IsRangeUpToDate = 112,   // Range.
  SetFieldValue = 113,     // Id; const FORMULA_VALUE*.

  // Only while the set is being saved or loaded.
  ReadWord = 114,
  ReadByte = 115,
  ReadBytes = 116,   // Buffer; count. The first byte read is the buffer's last.
  WriteWord = 117,   // Value.
  WriteByte = 118,   // Value.
  WriteBytes = 119,  // Buffer; count. The buffer's last byte is written first.
  SkipRecord = 120,  // The tag that has been read.
};

using FormulaCallbackProc = uint16_t(CALLBACK*)(void* owner, uint16_t request, uintptr_t a, uintptr_t b);

// Sizes of the buffers that cross the interface, the closing zero included.
inline constexpr size_t kFormulaNameSize = 200;  // A field's name, a range's text or a message.
inline constexpr size_t kFormulaTextSize = 1024;
