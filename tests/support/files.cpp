/*
 * Gives tests real files to work on: scratch folders, whole-file reads and writes, a lock on a
 * file and a deliberate damage to a compound file. The helpers build on one another:
 * ClaimLongerStream reads, edits and rewrites a file, and a TemporaryFolder calls RemoveFolder at
 * both ends of its life, which lists what to delete with FilesIn.
 */
#include "support/files.h"

#include <stdexcept>

#include "framework/base/text.h"

TemporaryFolder::TemporaryFolder() {
  static int count = 0;
  path_ = PrintText("C:\\test-%lu-%d", GetCurrentProcessId(), ++count);
  // An earlier process with the same id may have left this folder, and its files would turn up in
  // the new test.
  RemoveFolder(path_);
  CreateDirectory(path_.c_str(), nullptr);
}

TemporaryFolder::~TemporaryFolder() { RemoveFolder(path_); }

std::string ReadWholeFile(const std::string& path) {
  CFile file;
  const Bytes bytes = file.Open(path, CFile::Mode::Read) ? file.ReadToEnd() : Bytes();
  return {bytes.begin(), bytes.end()};
}

void WriteWholeFile(const std::string& path, std::string_view content) {
  CFile(path, CFile::Mode::Create).Write(content.data(), content.size());
}

void ClaimLongerStream(const std::string& path, std::wstring_view name) {
  constexpr size_t kSizeInEntry = 120;  // In the 128-byte directory entry that begins with the name.
  constexpr uint32_t kClaimedSize = 1 << 20;
  std::string bytes = ReadWholeFile(path);
  // A wchar_t has two bytes here, so the name is sought as it stands in the directory. With the
  // entry at 1024, bytes 1144 to 1147 are overwritten and the file keeps its length.
  const size_t entry = bytes.find(std::string_view(reinterpret_cast<const char*>(name.data()), name.size() * 2));
  if (entry == std::string::npos) throw std::runtime_error("no such stream");
  bytes.replace(entry + kSizeInEntry, sizeof kClaimedSize, reinterpret_cast<const char*>(&kClaimedSize),
                sizeof kClaimedSize);
  WriteWholeFile(path, bytes);
}

UniqueHandle<HANDLE, ::CloseHandle> KeepFromOthers(const std::string& path) {
  return UniqueHandle<HANDLE, ::CloseHandle>(
      CreateFile(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
}

std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  WIN32_FIND_DATA found;
  const HANDLE search = FindFirstFile((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.insert(found.cFileName);
  while (FindNextFile(search, &found));
  FindClose(search);
  names.erase(".");
  names.erase("..");
  return names;
}

std::set<std::string> SystemTemporaryFiles() {
  char folder[MAX_PATH];
  // GetTempPath's result ends in a backslash, which the -1 drops because FilesIn adds its own.
  return FilesIn({folder, GetTempPath(MAX_PATH, folder) - 1});
}

void RemoveFolder(const std::string& folder) {
  for (const std::string& name : FilesIn(folder)) {
    const std::string path = folder + '\\' + name;
    // DeleteFile refuses a read-only file. It also fails for a directory, which is how subfolders
    // reach the recursive call.
    SetFileAttributes(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFile(path.c_str())) RemoveFolder(path);
  }
  RemoveDirectory(folder.c_str());
}

std::string WindowsFolder() {
  char folder[MAX_PATH];
  return {folder, GetWindowsDirectory(folder, MAX_PATH)};
}

Bytes FromHex(std::string_view digits) {
  Bytes bytes;
  // For "47 46", the pair at 0 is read, `at` becomes 2 and the search skips the blank to 3.
  for (size_t at = 0; (at = digits.find_first_not_of(" \n", at)) != digits.npos; at += 2) {
    bytes.push_back(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16));
  }
  return bytes;
}
