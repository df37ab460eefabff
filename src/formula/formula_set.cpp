/*
 * Compiles, stores, saves and loads the formulas of a set, reaching fields and files through a
 * FormulaOwner built from the stored pointer and callback. A new text is compiled before the list
 * is touched, so one that does not compile leaves the old formula in place. Saving writes the
 * caller's tag, a group for each formula whose field exists, and an end byte; loading expects that
 * tag to have been read and takes the rest in the same layout.
 */
#include "formula/formula_set.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "formula/compiler.h"
#include "formula/formula_list.h"
#include "formula/operation_table.h"
#include "framework/base/int_exception.h"
#include "resources/formula_ids.h"

namespace {

constexpr uint8_t kFormulaGroup = 'F';
constexpr uint8_t kFieldIdRecord = 0x81;
constexpr uint8_t kTokensRecord = 0x82;
constexpr uint8_t kEndOfGroup = 0xFF;

// Cuts a text longer than size - 1 bytes to make room for the closing zero. A null buffer is
// skipped.
void CopyToBuffer(std::string_view text, char* buffer, size_t size) {
  if (buffer) buffer[text.copy(buffer, size - 1)] = '\0';
}

const FormulaOperation* FunctionAt(short index) {
  const auto functions = GetFormulaFunctions();
  return index >= 0 && index < std::ssize(functions) ? &functions[index] : nullptr;
}

// Takes the records in any order up to the end byte; a repeated one replaces the earlier. Without
// a field record the formula goes to field 0. A length from 0x8000 up turns negative and gives
// false, with nothing appended.
bool LoadFormula(const FormulaOwner& file, FormulaList& formulas) {
  uint16_t field_id = 0;
  std::vector<uint8_t> tokens;
  for (uint8_t tag = file.ReadByte(); tag != kEndOfGroup; tag = file.ReadByte()) {
    if (tag == kFieldIdRecord) {
      file.ReadWord();  // The record's size, which is taken to be 2.
      field_id = file.ReadWord();
    } else if (tag == kTokensRecord) {
      const auto length = static_cast<int16_t>(file.ReadWord());
      if (length < 0) return false;
      tokens.resize(length);
      file.ReadBytes(tokens);
    } else {
      file.SkipRecord(tag);
    }
  }
  formulas.Append(field_id, tokens);
  return true;
}

// Field 5 with three token bytes becomes 'F', 0x81, the words 2 and 5, 0x82, the word 3, the three
// bytes and 0xFF.
void SaveFormula(const FormulaOwner& file, const FORMULA& formula) {
  file.WriteByte(kFormulaGroup);
  file.WriteByte(kFieldIdRecord);
  file.WriteWord(sizeof(uint16_t));
  file.WriteWord(formula.field_id());
  file.WriteByte(kTokensRecord);
  file.WriteWord(static_cast<uint16_t>(formula.tokens().size()));
  file.WriteBytes(formula.tokens());
  file.WriteByte(kEndOfGroup);
}

}  // namespace

FORMULA_SET::FORMULA_SET() : FORMULA_SET(nullptr, nullptr) {}

FORMULA_SET::FORMULA_SET(void* owner, FormulaCallbackProc callback)
    : owner_(owner), callback_(callback), formulas_(std::make_unique<FormulaList>()) {}

FORMULA_SET::FORMULA_SET(const FORMULA_SET& other) { *this = other; }

FORMULA_SET& FORMULA_SET::operator=(const FORMULA_SET& other) {
  // The copy is complete before the old list is dropped, so assigning a set to itself works and a
  // failed allocation changes nothing.
  formulas_ = std::make_unique<FormulaList>(*other.formulas_);
  owner_ = other.owner_;
  callback_ = other.callback_;
  return *this;
}

// Defined here because unique_ptr needs the complete FormulaList to delete it; the header only
// declares that class.
FORMULA_SET::~FORMULA_SET() = default;

FormulaOwner FORMULA_SET::owner() const { return {owner_, callback_}; }

int FORMULA_SET::AddFormula(uint16_t field_id, const char* text, char* error_text) {
  int message_id;
  try {
    // Stays empty for a null or empty text, and then only the removal below takes effect.
    std::optional<TokenWriter> tokens;
    if (text && *text) {
      std::string compact = text;
      // Shortens the characters but not the string's length, so the compiler gets c_str() and
      // reads up to the new zero.
      RemoveSpaces(compact.data());
      tokens = CompileFormula(compact.c_str(), field_id, *formulas_, owner());
    }
    while (formulas_->Remove(field_id)) continue;  // A second one from a file would hide the new formula.
    if (tokens) formulas_->Append(field_id, tokens->bytes());
    return 1;
  } catch (const CIntException& error) {
    message_id = error.code();
  } catch (const std::bad_alloc&) {
    message_id = IDS_FORMULA_OUT_OF_MEMORY;
  }
  CopyToBuffer(LoadText(message_id), error_text, kFormulaNameSize);
  return 0;
}

// Works in place, as the write position never overtakes the read position. Spaces within quotes
// stay, and a backslash there takes the next character along, so that an escaped quote does not
// end the literal: 1 + "a \" b" becomes 1+"a \" b".
void FORMULA_SET::RemoveSpaces(char* text) {
  char* kept = text;
  bool in_literal = false;
  for (; *text; ++text) {
    if (in_literal && *text == '\\' && text[1]) {
      *kept++ = *text++;
    } else if (*text == '"') {
      in_literal = !in_literal;
    }
    if (in_literal || *text != ' ') *kept++ = *text;
  }
  *kept = '\0';
}

void FORMULA_SET::AddFormulaDirect(uint16_t field_id, uint8_t* tokens, short length) {
  // Owned from the start, so the array is freed even if appending throws. A null array or a length
  // of 0 or less adds a formula without tokens.
  const std::unique_ptr<uint8_t[]> owned(tokens);
  formulas_->Append(field_id, tokens && length > 0 ? TokenBytes(tokens, length) : TokenBytes());
}

FORMULA* FORMULA_SET::GetFormula(uint16_t field_id) { return formulas_->Find(field_id); }

int FORMULA_SET::IsIDInSet(uint16_t field_id) { return GetFormula(field_id) != nullptr; }

int FORMULA_SET::RemoveFormula(uint16_t field_id) { return formulas_->Remove(field_id); }

int FORMULA_SET::GetFormulaString(uint16_t field_id, char* text) {
  const FORMULA* formula = GetFormula(field_id);
  if (formula) CopyToBuffer(formula->GetString(owner()), text, kFormulaTextSize);
  return formula != nullptr;
}

int FORMULA_SET::SaveSet(uint8_t tag) {
  const FormulaOwner file = owner();
  file.WriteByte(tag);
  for (const FORMULA& formula : *formulas_) {
    if (file.FieldExists(formula.field_id())) SaveFormula(file, formula);
  }
  file.WriteByte(kEndOfGroup);
  return 1;
}

int FORMULA_SET::Load() {
  formulas_->Clear();
  // Without a callback every byte reads as 0, which is not the end byte, and the loop below would
  // not stop.
  if (!callback_) return 0;
  const FormulaOwner file = owner();
  for (uint8_t tag = file.ReadByte(); tag != kEndOfGroup; tag = file.ReadByte()) {
    if (tag != kFormulaGroup) {
      file.SkipRecord(tag);
    } else if (!LoadFormula(file, *formulas_)) {
      // The formulas read before the bad group stay in the set.
      return 0;
    }
  }
  return 1;
}

// Leaves out the bracket at index 0, so this count is also the last valid index.
short FORMULA_SET::GetNumFunctions() { return static_cast<short>(GetFormulaFunctions().size() - 1); }

const char* FORMULA_SET::GetFunction(short index) {
  const FormulaOperation* function = FunctionAt(index);
  return function ? function->name : "";
}

short FORMULA_SET::GetParameters(short index) {
  const FormulaOperation* function = FunctionAt(index);
  return function ? function->parameters : 0;
}

short FORMULA_SET::GetIndex(const char* text) {
  const FormulaOperation* function = text ? MatchFormulaFunction(text) : nullptr;
  // The distance from the table's start is the index, which requires the match to be an element of
  // that same table.
  return function ? static_cast<short>(function - GetFormulaFunctions().data()) : -1;
}
