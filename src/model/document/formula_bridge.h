#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "formula/formula_set.h"
#include "framework/base/object.h"

class CArchive;
class FORMMODEL;

// Joins a form model to its formula set: answers the set's questions from the model, lends it the form file's archive
// while it is saved or loaded, and is the way to the formulas for everybody else.
class CCINTERFACE : public CObject {
 public:
  CCINTERFACE() = default;  // Without a model: a set that has no fields.
  explicit CCINTERFACE(FORMMODEL& model);
  CCINTERFACE(const CCINTERFACE&) = delete;
  CCINTERFACE& operator=(const CCINTERFACE&) = delete;

  // Replaces the field's formula; an empty text removes it. A failure changes nothing and leaves its message.
  bool AddFormula(uint16_t field_id, const std::string& text, std::string& error_text);
  std::optional<std::string> GetFormulaString(uint16_t field_id);  // Nothing when the field has no formula.

  short GetIndex(const std::string& text) { return set_.GetIndex(text.c_str()); }
  short GetParameters(short index) { return set_.GetParameters(index); }

  // Brings everything up to date after a change of that field; with 0, whatever is out of date already.
  void Calculate(uint16_t field_id) { set_.Calculate(field_id); }
  void SetAllOutOfDate() { set_.SetAllOutOfDate(); }
  void SetFieldDependantsOOD(uint16_t field_id) { set_.SetFieldDependantsOOD(field_id); }

  bool SaveSet(uint8_t tag, CArchive& archive);
  // The group's tag has been read. After a failure the archive is mid-record.
  [[nodiscard]] bool Load(CArchive& archive);

  void FillFunctionList(HWND list_box);
  void FillFieldList(HWND list_box);  // The special fields, each with its object as item data.

 private:
  static uint16_t CALLBACK FormulaCallback(void* owner, uint16_t request, uintptr_t a, uintptr_t b);
  uint16_t AnswerFromModel(FormulaRequest request, uintptr_t a, uintptr_t b);
  uint16_t AnswerFromArchive(FormulaRequest request, uintptr_t a, uintptr_t b);

  uint16_t ReadWord();
  uint8_t ReadByte();
  void ReadBytes(std::span<uint8_t> bytes);
  void WriteWord(uint16_t value);
  void WriteByte(uint8_t value);
  void WriteBytes(std::span<const uint8_t> bytes);
  void SkipRecord(uint8_t tag);

  FORMMODEL* model_ = nullptr;
  FORMULA_SET set_;
  CArchive* archive_ = nullptr;
};
