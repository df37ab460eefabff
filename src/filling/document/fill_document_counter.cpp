// The auto-increment counter, which everybody who uses a form file shares.

#include "filling/document/fill_document.h"
#include "framework/base/text.h"
#include "framework/io/compound_file_layout.h"
#include "framework/windows/message_box.h"
#include "framework/windows/scopes.h"
#include "model/system/modal_wait.h"
#include "resources/filling_ids.h"
#include "resources/framework_ids.h"

namespace {

constexpr int kAttemptsOnBusyFile = 6;
constexpr UINT kPauseBetweenAttempts = 500;  // Milliseconds.

bool IsBusy(HRESULT result) {
  return result == STG_E_ACCESSDENIED || result == STG_E_SHAREVIOLATION || result == STG_E_LOCKVIOLATION;
}

HRESULT OpenExclusively(const std::string& path, ComPtr<IStorage>& storage) {
  const CWaitCursor wait;
  const auto open = [&] {
    if (IsDamagedCompoundFile(path)) return STG_E_DOCFILECORRUPT;  // Others may have changed it since it was opened.
    return StgOpenStorage(ToWide(path).c_str(), nullptr, kStorageReadWrite, nullptr, 0, storage.put());
  };
  HRESULT result = open();
  for (int attempt = 0; attempt < kAttemptsOnBusyFile && IsBusy(result); ++attempt) {
    WaitPumpingMessages(kPauseBetweenAttempts);
    result = open();
  }
  return result;
}

}  // namespace

// The document's own storage is the form's when a container keeps the form, when the form was downloaded, and when
// the document works in the form file, as it does once a container has had it saved into a file: that file it holds
// open, so nobody else can take a number from it meanwhile.
ComPtr<IStorage> FILLDOCUMENT::OpenFormFileStorage() {
  const std::string path = is_data_file_ ? form_name_ : GetPathName();
  if (IsEmbedded() || opened_directly_ || IsOwnFile(path)) return ComPtr<IStorage>(GetRootStorage());

  for (;;) {
    ComPtr<IStorage> storage;
    const HRESULT result = OpenExclusively(path, storage);
    if (SUCCEEDED(result)) return storage;
    const UINT buttons = IsBusy(result) ? MB_RETRYCANCEL : MB_OK;
    if (ShowMessage(FormatText(IDS_CANNOT_ACCESS_FORM, {path}), buttons) != IDRETRY) return nullptr;
  }
}

std::optional<uint32_t> FILLDOCUMENT::TakeAutoIncrementNumber(bool take) {
  taken_number_.reset();
  ComPtr<IStorage> storage = OpenFormFileStorage();
  const std::optional<uint32_t> number = storage ? ReadCounter(*storage) : std::nullopt;
  if (!number || !take) return number;
  if (WriteCounter(*number + 1, *storage)) {
    taken_number_ = number;
    AfterCounterWritten(std::move(storage));
  }
  return taken_number_;
}

bool FILLDOCUMENT::ReleaseAutoIncNumber() {
  const std::optional<uint32_t> number = std::exchange(taken_number_, std::nullopt);
  if (!number) return false;
  ComPtr<IStorage> storage = OpenFormFileStorage();
  const bool released = storage && ReadCounter(*storage) == *number + 1 && WriteCounter(*number, *storage);
  if (released) AfterCounterWritten(std::move(storage));
  return released;
}

// When the document works in the form file itself, the counter is committed into the document's storage, which
// writes the file in place; so the file is written again. A form file that others share is opened for the counter
// alone, directly, and such a commit leaves no earlier entry or stream in it.
void FILLDOCUMENT::AfterCounterWritten(ComPtr<IStorage> storage) {
  const bool in_own_file = storage.get() == GetRootStorage();
  storage.reset();
  if (!in_own_file) return;
  try {
    RewriteOwnFile();
  } catch (const std::exception& exception) {
    ReportSaveLoadException(GetPathName(), exception, IDS_FAILED_TO_OPEN_DOCUMENT);
  }
}
