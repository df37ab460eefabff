/*
 * Turns exceptions into text for the user and hands it to ShowFailure. ReportError asks the
 * virtual GetErrorMessage, which file and archive exceptions override, and falls back to a general
 * text when the answer is empty.
 */
#include "framework/base/exception.h"

#include "framework/base/failure_display.h"
#include "framework/base/text.h"
#include "resources/framework_ids.h"

namespace {

UINT MessageOfFileError(DWORD error) {
  // Storage results carry the system's error code in their low word.
  switch (LOWORD(error)) {
    case ERROR_FILE_NOT_FOUND:
      return IDS_FILE_NOT_FOUND;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
      return IDS_FILE_BAD_PATH;
    // Also reached by the storage result 0x80030005, whose low word is 5, the code for denied
    // access.
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return IDS_FILE_ACCESS_DENIED;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return IDS_FILE_IN_USE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return IDS_FILE_DISK_FULL;
    default:
      return IDS_FILE_FAILURE;
  }
}

}  // namespace

void CException::ReportError() const {
  const std::string message = GetErrorMessage();
  ShowFailure(message.empty() ? LoadText(IDS_INTERNAL_FAILURE) : message);
}

std::string CFileException::GetErrorMessage() const {
  return FormatText(MessageOfFileError(error_), {path_.empty() ? LoadText(IDS_UNNAMED_FILE) : path_});
}

std::string CArchiveException::GetErrorMessage() const { return LoadText(IDS_UNEXPECTED_FILE_FORMAT); }
