// The values on their way to and from flat files and the form's own "DataStream".

#include "fielddata/types/data_type.h"
#include "filling/document/fill_document.h"
#include "filling/document/filler_files.h"
#include "filling/document/values_file.h"
#include "filling/views/fill_view.h"
#include "framework/base/exception.h"
#include "framework/io/archive.h"
#include "framework/windows/message_box.h"
#include "framework/windows/scopes.h"
#include "links/database/record_controller.h"
#include "model/document/filling_order.h"
#include "model/document/formula_bridge.h"
#include "model/objects/field/field.h"
#include "model/system/application_services.h"
#include "resources/filling_ids.h"
#include "resources/framework_ids.h"

namespace {

constexpr char kDataStream[] = "DataStream";

void WriteEntry(CArchive& archive, FFIELD& field) {
  DATATYPE* value = field.GetDataType();
  // A nameless entry could not be read back, and would hide all that follow it.
  if (!value || EndsEntries(field.GetName())) return;
  const bool modified = value->IsDirty();
  field.WriteValue(archive, ValueKey::Name);
  value->SetDirty(modified);  // It is not saved before the bytes have arrived.
}

bool TakesValues(const FFIELD* field) { return field && field->GetDataType() && !field->IsLocked(); }

}  // namespace

std::string FILLDOCUMENT::GetFormNameOfDataFile(const std::string& path) { return ReadFormNameOfDataFile(path); }

void FILLDOCUMENT::WriteFieldValues(CArchive& archive, const std::string& form_name) {
  WriteValuesStart(archive, !form_name.empty() ? form_name : !form_name_.empty() ? form_name_ : GetPathName());
  for (FFIELD* field : GetFormModel().GetFillOrder()) {
    if (field) WriteEntry(archive, *field);
  }
  for (const std::unique_ptr<FFIELD>& field : extra_fields_) WriteEntry(archive, *field);
  WriteValuesEnd(archive);
}

Bytes FILLDOCUMENT::EncodeFieldValues(const std::string& form_name) {
  CMemFile file;
  CArchive archive(file, CArchive::Mode::Store);
  WriteFieldValues(archive, form_name);
  archive.Close();
  return file.bytes();
}

bool FILLDOCUMENT::ReadFieldValues(CFileBase& file, ValueOrigin origin) {
  const CWaitCursor wait;
  try {
    CArchive archive(file, CArchive::Mode::Load);
    if (!CheckFieldValuesSignature(archive)) {
      if (IsStandAloneApplication()) ShowMessage(IDS_NOT_A_CONTENTS_FILE);
      return false;
    }
    extra_fields_.clear();
    const bool by_id = archive.Read<uint32_t>() == kKeyedById;
    if (!(by_id ? ReadEntriesById(archive, origin) : ReadEntriesByName(archive, origin))) return false;
    if (ReadValuesTrailer(archive)) ShowMessage(IDS_CONTENTS_ENCRYPTED);
    return true;
  } catch (const CException&) {
    return false;  // The values that were read before the damage stay.
  }
}

bool FILLDOCUMENT::ReadEntriesById(CArchive& archive, ValueOrigin origin) {
  for (auto id = archive.Read<uint16_t>(); id != FFIELD::kNoId; id = archive.Read<uint16_t>()) {
    FFIELD* field = FindFieldById(id);
    if (!TakesValues(field)) {
      SkipValueRecord(archive);
    } else if (!ReadFieldValue(archive, *field, origin)) {
      return false;
    }
  }
  return true;
}

bool FILLDOCUMENT::ReadEntriesByName(CArchive& archive, ValueOrigin origin) {
  while (const std::optional<std::string> name = ReadEntryName(archive)) {
    if (FFIELD* field = FindFillOrderFieldByName(*name); TakesValues(field)) {
      if (!ReadFieldValue(archive, *field, origin)) return false;
    } else if (*name == kFormNameKey) {
      SkipValueRecord(archive);
    } else if (!ReadExtraField(archive, *name)) {
      return false;
    }
  }
  return true;
}

bool FILLDOCUMENT::ReadFieldValue(CArchive& archive, FFIELD& field, ValueOrigin origin) {
  const bool entered = origin == ValueOrigin::Entered;
  if (!field.ReadValue(archive, entered)) return false;
  if (entered) field.InvalidateValue(GetFormView());
  return true;
}

bool FILLDOCUMENT::ReadExtraField(CArchive& archive, const std::string& name) {
  auto field = std::make_unique<FFIELD>();
  field->SetName(name);
  const auto type = archive.Read<FieldType>();
  if (!field->CreateDataType(type).ReadValue(archive, type)) return false;
  extra_fields_.push_back(std::move(field));
  return true;
}

bool FILLDOCUMENT::ExportContents(const std::string& path, const std::string& form_name) {
  std::string target = path.empty() ? GetCommandLineSaveName() : path;
  if (target.empty()) target = WithDataExtension(GetPathName());
  if (!WriteContentsFile(target, form_name)) return false;
  MarkNumberUsed();
  OnValuesSaved(true);
  return true;
}

bool FILLDOCUMENT::WriteContentsFile(const std::string& path, const std::string& form_name) {
  const CWaitCursor wait;
  const Bytes values = EncodeFieldValues(form_name);
  try {
    ReplaceFileWith(path, values);
  } catch (const CFileException& failure) {
    ReportSaveLoadException(path, failure, IDS_INVALID_FILE_NAME);
    return false;
  }
  return true;
}

void FILLDOCUMENT::OnValuesSaved(bool kept) {
  if (kept) MarkValuesSaved();
  if (record_controller_) record_controller_->GetScriptEvents().NotifyDataFile();
}

bool FILLDOCUMENT::ReadContentsFile(ValueOrigin origin, const std::string& path) {
  CFile file;
  return file.Open(path.empty() ? WithDataExtension(GetPathName()) : path, CFile::Mode::Read) &&
         ReadFieldValues(file, origin);
}

bool FILLDOCUMENT::ImportContents(ValueOrigin origin, const std::string& path) {
  return path.empty() ? ReadDataStream(origin) : ReadContentsFile(origin, path);
}

bool FILLDOCUMENT::ImportAndRecalculate(const std::string& path) {
  CCINTERFACE& formulas = GetFormModel().GetFormulas();
  formulas.SetAllOutOfDate();
  const bool imported = ReadContentsFile(ValueOrigin::Entered, path);
  formulas.Calculate(0);
  return imported;
}

// The editor is opened again and goes on from what was typed, with its caret, its selection and the focus, so that the
// next key goes on where the user was. Inside a container an editor takes no focus by itself, and the one that closes
// leaves it to the view.
void FILLDOCUMENT::TakeInTypedValue() {
  FFILLVIEW* view = GetFormView();
  FFIELD* current = view ? view->GetCurrentField() : nullptr;
  if (!current) return;
  const CWnd* editor = view->GetCurrentEditorWindow();
  const bool typing = editor && GetFocus() == editor->hwnd();
  const std::optional<EditorSnapshot> typed = view->TakeTyping();
  current->LeaveField(*view, LeaveMode::Quietly);
  current->BeginEdit(*view);
  view->ResumeTyping(*current, typed);
  if (typing && view->GetCurrentField() == current) current->FocusEditor();
}

bool FILLDOCUMENT::SaveFieldValues(const std::string& path) {
  TakeInTypedValue();
  if (!path.empty()) return ExportContents(path);

  const CWaitCursor wait;
  Bytes values = EncodeFieldValues();
  if (opened_directly_) {
    values_in_memory_ = std::move(values);
  } else if (!WriteDataStream(values)) {
    return false;
  }
  // Only a container keeps the values with the form. Our copy of the form, or the memory, goes when the document
  // closes, so there the values still count as unsaved.
  saved_values_are_temporary_ = !IsEmbedded();
  OnValuesSaved(!saved_values_are_temporary_);
  return true;
}

bool FILLDOCUMENT::HasSavedValues() { return values_in_memory_ || OpenStream(GetRootStorage(), kDataStream); }

// A form with values is only ever a copy, for mail, a printer or a container, so they do not count as saved by it.
void FILLDOCUMENT::Serialize(CArchive& archive) {
  if (archive.IsStoring()) TakeInTypedValue();
  FDOCUMENT::Serialize(archive);
  if (archive.IsLoading()) return;
  if (!WriteDataStream(EncodeFieldValues())) throw CUserException();
}

bool FILLDOCUMENT::WriteDataStream(ByteSpan values) {
  IStorage* root = GetRootStorage();
  ComPtr<IStream> stream = CreateStream(root, kDataStream);
  const bool written = stream && SUCCEEDED(stream->Write(values.data(), values.size(), nullptr));
  stream.reset();
  if (written && SUCCEEDED(root->Commit(STGC_ONLYIFCURRENT))) return true;
  ShowMessage(IsStandAloneApplication() ? IDS_CANNOT_OPEN_DATA_STREAM : IDS_FAILED_TO_SAVE_DOCUMENT);
  return false;
}

bool FILLDOCUMENT::ReadDataStream(ValueOrigin origin) {
  if (values_in_memory_) {
    CMemFile file(*values_in_memory_);
    return ReadFieldValues(file, origin);
  }
  ComPtr<IStream> stream = OpenStream(GetRootStorage(), kDataStream);
  if (!stream) return false;
  COleStreamFile file(std::move(stream));
  return ReadFieldValues(file, origin);
}
