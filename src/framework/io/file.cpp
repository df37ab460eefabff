#include "framework/io/file.h"

#include <algorithm>
#include <string_view>

#include "framework/base/exception.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/io/path.h"

namespace {

// A draft is named as GetTempFileName names it: the prefix, up to four hexadecimal digits and ".tmp".
constexpr std::string_view kDraftPrefix = "new";
constexpr std::string_view kDraftExtension = ".tmp";
constexpr size_t kMostDraftDigits = 4;
// The longest folder, its backslash counted, that GetTempFileName takes: some versions write the draft's name past
// the end of its buffer for a longer one.
constexpr size_t kLongestDraftFolder = MAX_PATH - 14;
constexpr char kAsideMark = '~';

bool IsDraftName(std::string_view name) {
  const size_t fixed = kDraftPrefix.size() + kDraftExtension.size();
  if (name.size() <= fixed || name.size() > fixed + kMostDraftDigits) return false;
  const std::string lower = ToLower(name);
  const std::string_view digits = std::string_view(lower).substr(kDraftPrefix.size(), name.size() - fixed);
  return lower.starts_with(kDraftPrefix) && lower.ends_with(kDraftExtension) &&
         std::ranges::all_of(digits, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool MoveOver(const std::string& from, const std::string& to) {
  if (MoveFileEx(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  if (GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return false;

  // Windows 95 cannot replace in one step, so the earlier file stands aside until the new one is in place.
  const std::string aside = from + kAsideMark;
  const bool had_file = MoveFile(to.c_str(), aside.c_str());
  if (MoveFile(from.c_str(), to.c_str())) {
    DeleteFile(aside.c_str());
    return true;
  }
  const DWORD error = GetLastError();
  if (had_file) MoveFile(aside.c_str(), to.c_str());
  SetLastError(error);
  return false;
}

// A file that is replaced keeps its name, letter for letter, whatever the case of the path that asked for it: Windows
// would otherwise rename it as the path is written. A wildcard would find another file, and names none anyway.
std::string AsNamedOnDisk(const std::string& path) {
  if (path.find_first_of("*?") != path.npos) return path;
  WIN32_FIND_DATA found;
  const HANDLE search = FindFirstFile(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return path;
  FindClose(search);
  return FolderOf(FullPathOf(path)) + '\\' + found.cFileName;
}

}  // namespace

Bytes CFileBase::ReadToEnd() {
  const uint64_t length = GetLength();
  Bytes bytes(length - std::min(GetPosition(), length));
  bytes.resize(Read(bytes.data(), bytes.size()));
  return bytes;
}

CFile::CFile(const std::string& path, Mode mode) {
  if (!Open(path, mode)) ThrowLastError();
}

bool CFile::Open(const std::string& path, Mode mode) {
  Close();
  path_ = path;
  const bool reading = mode != Mode::Create;
  const DWORD sharing = mode == Mode::ReadShared ? FILE_SHARE_READ | FILE_SHARE_WRITE : reading ? FILE_SHARE_READ : 0;
  const HANDLE handle = CreateFile(path.c_str(), reading ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE, sharing,
                                   nullptr, reading ? OPEN_EXISTING : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle != INVALID_HANDLE_VALUE) handle_.reset(handle);
  return IsOpen();
}

void CFile::Flush() {
  if (!FlushFileBuffers(handle_)) ThrowLastError();
}

size_t CFile::Read(void* buffer, size_t size) {
  DWORD count = 0;
  if (size > 0 && !ReadFile(handle_, buffer, size, &count, nullptr)) ThrowLastError();
  return count;
}

void CFile::Write(const void* data, size_t size) {
  DWORD count = 0;
  if (size > 0 && !WriteFile(handle_, data, size, &count, nullptr)) ThrowLastError();
  if (count != size) throw CFileException(ERROR_DISK_FULL, path_);
}

void CFile::Seek(uint64_t position) {
  if (position > MAXLONG) throw CFileException(ERROR_SEEK, path_);
  if (SetFilePointer(handle_, position, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) ThrowLastError();
}

uint64_t CFile::GetPosition() const { return SetFilePointer(handle_, 0, nullptr, FILE_CURRENT); }

uint64_t CFile::GetLength() const {
  const DWORD length = GetFileSize(handle_, nullptr);
  if (length == INVALID_FILE_SIZE) ThrowLastError();
  return length;
}

void CFile::Remove(const std::string& path) {
  if (!DeleteFile(path.c_str())) {
    const DWORD error = GetLastError();
    throw CFileException(error, path);
  }
}

void CFile::ThrowLastError() const {
  const DWORD error = GetLastError();
  throw CFileException(error, path_);
}

size_t CMemFile::Read(void* buffer, size_t size) {
  if (position_ >= bytes_.size()) return 0;
  size = std::min(size, bytes_.size() - position_);
  std::copy_n(bytes_.begin() + position_, size, static_cast<uint8_t*>(buffer));
  position_ += size;
  return size;
}

void CMemFile::Write(const void* data, size_t size) {
  bytes_.resize(std::max(bytes_.size(), position_ + size));
  std::copy_n(static_cast<const uint8_t*>(data), size, bytes_.begin() + position_);
  position_ += size;
}

void ReplaceFileWith(const std::string& path, ByteSpan content) {
  const std::string folder = FolderOf(FullPathOf(path)) + '\\';
  if (folder.size() > kLongestDraftFolder) throw CFileException(ERROR_FILENAME_EXCED_RANGE, path);
  char draft[MAX_PATH];
  if (!GetTempFileName(folder.c_str(), std::string(kDraftPrefix).c_str(), 0, draft)) {
    const DWORD error = GetLastError();
    throw CFileException(error == ERROR_DIRECTORY ? ERROR_PATH_NOT_FOUND : error, path);
  }
  ScopeExit discard_draft([&] { DeleteFile(draft); });
  try {
    CFile file(draft, CFile::Mode::Create);
    file.Write(content.data(), content.size());
    file.Flush();
  } catch (const CFileException& failure) {
    throw CFileException(failure.error(), path);  // The user has never heard of the draft.
  }
  if (!MoveOver(draft, AsNamedOnDisk(path))) {
    const DWORD error = GetLastError();
    throw CFileException(error, path);
  }
  discard_draft.Dismiss();
}

// A draft that a save is still writing is open to nobody else, so it cannot be deleted.
void DeleteAbandonedDrafts(const std::string& folder) {
  WIN32_FIND_DATA found;
  const std::string pattern = folder + '\\' + std::string(kDraftPrefix) + '*' + std::string(kDraftExtension);
  const HANDLE first = FindFirstFile(pattern.c_str(), &found);
  if (first == INVALID_HANDLE_VALUE) return;
  const UniqueHandle<HANDLE, ::FindClose> search(first);
  do {
    const std::string draft = folder + '\\' + found.cFileName;
    // A save that was cut off on Windows 95 while it swapped the files may have left the earlier file aside, and
    // then its draft is the only whole copy of the new one.
    const bool has_aside = GetFileAttributes((draft + kAsideMark).c_str()) != INVALID_FILE_ATTRIBUTES;
    if (IsDraftName(found.cFileName) && !has_aside) DeleteFile(draft.c_str());
  } while (FindNextFile(search.get(), &found));
}
