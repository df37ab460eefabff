#pragma once

#include <set>
#include <string>
#include <string_view>

#include "framework/io/file.h"

// A folder for one test's files. It goes, with everything in it, at the end of the scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + '\\' + std::string(name); }

 private:
  std::string path_;
};

std::string ReadWholeFile(const std::string& path);  // Empty for a missing file.
void WriteWholeFile(const std::string& path, std::string_view content);

// Has the compound file at `path` claim more bytes for one of its streams than the stream's sectors hold, as a
// damaged file may. The stream is named in full, without its storage's name.
void ClaimLongerStream(const std::string& path, std::wstring_view name);

// Nobody can open the file until the handle goes.
UniqueHandle<HANDLE, ::CloseHandle> KeepFromOthers(const std::string& path);

std::set<std::string> FilesIn(const std::string& folder);
std::set<std::string> SystemTemporaryFiles();
void RemoveFolder(const std::string& folder);
std::string WindowsFolder();

// "47 46 81" gives three bytes.
Bytes FromHex(std::string_view digits);
