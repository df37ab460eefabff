#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "formula/formula_callback.h"
#include "formula/formula_value.h"

// The owner callback of a formula set, with a typed operation for each request. Without a callback every answer is 0.
class FormulaOwner {
 public:
  FormulaOwner(void* owner, FormulaCallbackProc callback) : owner_(owner), callback_(callback) {}

  std::optional<uint16_t> FindField(const char* name) const;
  bool FieldExists(uint16_t id) const { return Ask(FormulaRequest::FieldExists, id); }
  bool IsUpToDate(uint16_t id) const { return Ask(FormulaRequest::IsFieldUpToDate, id); }
  void SetUpToDate(uint16_t id, bool up_to_date) const { Ask(FormulaRequest::SetFieldUpToDate, id, up_to_date); }
  std::optional<std::string> GetFieldName(uint16_t id) const { return AskForText(FormulaRequest::GetFieldName, id); }
  FORMULA_VALUE::Kind GetFieldKind(uint16_t id) const;
  FORMULA_VALUE GetValue(uint16_t id) const;  // A number, a text or an error.
  void SetValue(uint16_t id, const FORMULA_VALUE& value) const { Ask(FormulaRequest::SetFieldValue, id, &value); }

  std::optional<CellRange> ParseRange(const char* text) const;
  bool IsRangeValid(CellRange range) const { return Ask(FormulaRequest::IsRangeValid, range); }
  bool IsRangeUpToDate(CellRange range) const { return Ask(FormulaRequest::IsRangeUpToDate, range); }
  std::optional<std::string> GetRangeText(CellRange range) const {
    return AskForText(FormulaRequest::GetRangeText, range);
  }

  // Visits the ids of the range's cells. False when the walk runs in a circle, as it does in a damaged table in which
  // two cells have one id; each cell of the circle has then been visited at least once.
  template <class Visitor>
  bool ForEachCell(CellRange range, Visitor visit) const {
    uint16_t landmark = 0;
    uint32_t steps = 0;
    for (uint16_t id = Ask(FormulaRequest::FirstCell, range); id != 0; id = Ask(FormulaRequest::NextCell, range, id)) {
      if (id == landmark) return false;
      visit(id);
      ++steps;
      if ((steps & (steps - 1)) == 0) landmark = id;  // Set ever further apart, so that one lies inside any circle.
    }
    return true;
  }

  uint8_t ReadByte() const { return static_cast<uint8_t>(Ask(FormulaRequest::ReadByte)); }
  uint16_t ReadWord() const { return Ask(FormulaRequest::ReadWord); }
  void ReadBytes(std::span<uint8_t> bytes) const { Ask(FormulaRequest::ReadBytes, bytes.data(), bytes.size()); }
  void SkipRecord(uint8_t tag) const { Ask(FormulaRequest::SkipRecord, tag); }
  void WriteByte(uint8_t value) const { Ask(FormulaRequest::WriteByte, value); }
  void WriteWord(uint16_t value) const { Ask(FormulaRequest::WriteWord, value); }
  void WriteBytes(std::span<const uint8_t> bytes) const { Ask(FormulaRequest::WriteBytes, bytes.data(), bytes.size()); }

 private:
  template <class T>
  static uintptr_t ToArgument(T value) {
    if constexpr (std::is_pointer_v<T>) {
      return reinterpret_cast<uintptr_t>(value);
    } else {
      return value;
    }
  }

  template <class A = uintptr_t, class B = uintptr_t>
  uint16_t Ask(FormulaRequest request, A a = 0, B b = 0) const {
    return callback_ ? callback_(owner_, static_cast<uint16_t>(request), ToArgument(a), ToArgument(b)) : 0;
  }

  std::optional<std::string> AskForText(FormulaRequest request, uint32_t subject) const;

  void* owner_;
  FormulaCallbackProc callback_;
};
