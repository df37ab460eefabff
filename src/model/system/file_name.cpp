/*
 * Makes, tests, copies and deletes files by path through the Windows file functions. The least
 * simple part is a temporary file with a chosen extension, which is made under a system name and
 * then renamed.
 */
#include "model/system/file_name.h"

#include "framework/io/file.h"
#include "framework/io/path.h"

namespace {

std::string CreateTempFile(const char* prefix) {
  char folder[MAX_PATH];
  char path[MAX_PATH];
  const DWORD length = GetTempPath(sizeof folder, folder);
  // GetTempPath answers the size it needs when the buffer is too small, hence the upper bound. The
  // 0 makes GetTempFileName find an unused name and create the file.
  return length > 0 && length < sizeof folder && GetTempFileName(folder, prefix, 0, path) ? path : "";
}

}  // namespace

FILENAME FILENAME::MakeTemp(const char* prefix, std::string_view extension) {
  if (extension.empty()) return FILENAME(CreateTempFile(prefix));

  // The system only vouches for the name that ends in ".tmp", so the other one may belong to an earlier file.
  constexpr int kAttempts = 100;
  // Names whose renaming failed stay on disk until the end, so that the system does not hand them
  // out again.
  std::vector<std::string> reserved;
  std::string path;
  while (path.empty() && reserved.size() < kAttempts) {
    const std::string& name = reserved.emplace_back(CreateTempFile(prefix));
    const std::string renamed = WithoutExtension(name).append(extension);
    // MoveFile fails if the new name exists, which leads to another attempt.
    if (!name.empty() && MoveFile(name.c_str(), renamed.c_str())) {
      path = renamed;
      reserved.pop_back();
    }
  }
  for (const std::string& name : reserved) DeleteFileAlways(name);
  return FILENAME(path);
}

std::string FILENAME::GetNameAndExt(std::string_view path) {
  // Without a separator npos + 1 wraps to 0, and the whole path is returned.
  return std::string(path.substr(path.find_last_of("\\/:") + 1));
}

bool FILENAME::Exists() const { return FileExists(path_); }

// For a missing file the attributes are INVALID_FILE_ATTRIBUTES, which has every bit set.
bool FILENAME::IsReadOnly() const { return GetFileAttributes(path_.c_str()) & FILE_ATTRIBUTE_READONLY; }

void FILENAME::CreateEmpty() const { CFile(path_, CFile::Mode::Create).Close(); }

void FILENAME::Remove() const { CFile::Remove(path_); }

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributes(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CopyOneFile(const std::string& from, const std::string& to, bool fail_if_exists) {
  return CopyFile(from.c_str(), to.c_str(), fail_if_exists);
}

void DeleteFileAlways(const std::string& path) { DeleteFile(path.c_str()); }
