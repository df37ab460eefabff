#include "model/document/formula_bridge.h"

#include <algorithm>

#include "formula/formula_value.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/io/archive.h"
#include "framework/windows/list_controls.h"
#include "model/document/form_model.h"
#include "model/records/record_archive.h"

namespace {

template <class T>
T& Referent(uintptr_t argument) {
  return *reinterpret_cast<T*>(argument);
}

template <class T>
bool Deliver(const std::optional<T>& answer, uintptr_t target) {
  if (answer) Referent<T>(target) = *answer;
  return answer.has_value();
}

bool Deliver(const std::optional<std::string>& answer, uintptr_t buffer) {
  if (answer) CopyText(Referent<char[kFormulaNameSize]>(buffer), *answer);
  return answer.has_value();
}

}  // namespace

CCINTERFACE::CCINTERFACE(FORMMODEL& model) : model_(&model), set_(this, FormulaCallback) {}

bool CCINTERFACE::AddFormula(uint16_t field_id, const std::string& text, std::string& error_text) {
  char message[kFormulaNameSize] = {};
  const bool added = set_.AddFormula(field_id, text.c_str(), message);
  error_text = message;
  return added;
}

std::optional<std::string> CCINTERFACE::GetFormulaString(uint16_t field_id) {
  char text[kFormulaTextSize];
  if (!set_.GetFormulaString(field_id, text)) return std::nullopt;
  return text;
}

bool CCINTERFACE::SaveSet(uint8_t tag, CArchive& archive) {
  const ScopedValue binding(archive_, &archive);
  return set_.SaveSet(tag);
}

bool CCINTERFACE::Load(CArchive& archive) {
  const ScopedValue binding(archive_, &archive);
  return set_.Load();
}

void CCINTERFACE::FillFunctionList(HWND list_box) {
  for (short index = set_.GetNumFunctions(); index >= 1; --index) {
    std::string name = set_.GetFunction(index);
    name.pop_back();  // The bracket.
    CListBox(list_box).AddString(name);
  }
}

void CCINTERFACE::FillFieldList(HWND list_box) {
  if (model_) model_->FillObjectNameList(list_box);
}

uint16_t CALLBACK CCINTERFACE::FormulaCallback(void* owner, uint16_t code, uintptr_t a, uintptr_t b) {
  auto& bridge = *static_cast<CCINTERFACE*>(owner);
  const FormulaRequest request{code};
  return request < FormulaRequest::ReadWord ? bridge.AnswerFromModel(request, a, b)
                                            : bridge.AnswerFromArchive(request, a, b);
}

uint16_t CCINTERFACE::AnswerFromModel(FormulaRequest request, uintptr_t a, uintptr_t b) {
  const auto id = static_cast<uint16_t>(a);
  const auto range = static_cast<CellRange>(a);
  switch (request) {
    case FormulaRequest::FindField:
      return Deliver(model_->FindFieldIdByName(&Referent<const char>(a)), b);
    case FormulaRequest::FieldExists:
      return model_->FieldExists(id);
    case FormulaRequest::IsFieldUpToDate:
      return model_->IsFieldUpToDate(id);
    case FormulaRequest::SetFieldUpToDate:
      return model_->SetFieldUpToDate(id, b != 0);
    case FormulaRequest::GetFieldName:
      return Deliver(model_->GetFieldName(id), b);
    case FormulaRequest::FirstCell:
      return GetCellRangeFirstId(range);
    case FormulaRequest::NextCell:
      return model_->GetCellRangeNext(range, static_cast<uint16_t>(b));
    case FormulaRequest::GetFieldKind:
      return model_->GetFieldValueKind(id);
    case FormulaRequest::GetFieldValue:
      model_->GetFieldValue(id, Referent<FORMULA_VALUE>(b));
      return 0;
    case FormulaRequest::ParseRange:
      return Deliver(model_->ParseCellRange(&Referent<const char>(a)), b);
    case FormulaRequest::IsRangeValid:
      return model_->IsValidCellRange(range);
    case FormulaRequest::GetRangeText:
      return Deliver(model_->GetCellRangeText(range), b);
    case FormulaRequest::IsRangeUpToDate:
      return model_->IsCellRangeUpToDate(range);
    case FormulaRequest::SetFieldValue:
      model_->SetFieldValue(id, Referent<const FORMULA_VALUE>(b));
      return 0;
    default:
      return 0;
  }
}

uint16_t CCINTERFACE::AnswerFromArchive(FormulaRequest request, uintptr_t a, uintptr_t b) {
  switch (request) {
    case FormulaRequest::ReadWord:
      return ReadWord();
    case FormulaRequest::ReadByte:
      return ReadByte();
    case FormulaRequest::ReadBytes:
      ReadBytes({reinterpret_cast<uint8_t*>(a), b});
      break;
    case FormulaRequest::WriteWord:
      WriteWord(static_cast<uint16_t>(a));
      break;
    case FormulaRequest::WriteByte:
      WriteByte(static_cast<uint8_t>(a));
      break;
    case FormulaRequest::WriteBytes:
      WriteBytes({reinterpret_cast<const uint8_t*>(a), b});
      break;
    case FormulaRequest::SkipRecord:
      SkipRecord(static_cast<uint8_t>(a));
      break;
    default:
      break;
  }
  return 0;
}

uint16_t CCINTERFACE::ReadWord() { return archive_->Read<uint16_t>(); }

uint8_t CCINTERFACE::ReadByte() { return archive_->Read<uint8_t>(); }

void CCINTERFACE::WriteWord(uint16_t value) { archive_->Write<uint16_t>(value); }

void CCINTERFACE::WriteByte(uint8_t value) { archive_->Write<uint8_t>(value); }

// Form files hold the tokens with the last byte first.
void CCINTERFACE::ReadBytes(std::span<uint8_t> bytes) {
  std::ranges::reverse_copy(archive_->ReadBytes(bytes.size()), bytes.begin());
}

void CCINTERFACE::WriteBytes(std::span<const uint8_t> bytes) {
  archive_->WriteBytes(Bytes(bytes.rbegin(), bytes.rend()));
}

// Unlike the rest of the form file, this group has no record with a 32-bit length.
void CCINTERFACE::SkipRecord(uint8_t tag) {
  for (size_t depth = 0;; tag = ReadByte()) {
    if (tag < kFirstRecordTag) {
      ++depth;
    } else if (tag == kEndOfGroup && depth > 0) {
      --depth;
    } else {
      archive_->Skip(ReadWord());
    }
    if (depth == 0) return;
  }
}
