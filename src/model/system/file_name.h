#pragma once

#include <string>
#include <string_view>
#include <utility>

// The path of a file, with what can be asked of or done to that file.
class FILENAME {
 public:
  FILENAME() = default;
  explicit FILENAME(std::string path) : path_(std::move(path)) {}

  // Makes a new, empty file in the temporary folder; with an extension, one whose name ends in that instead of ".tmp".
  // The path is empty when no file could be made.
  static FILENAME MakeTemp(const char* prefix = "vl", std::string_view extension = {});
  // The path without its drive and folder.
  static std::string GetNameAndExt(std::string_view path);

  const std::string& GetPath() const { return path_; }
  bool Exists() const;
  bool IsReadOnly() const;  // Also true for a file that does not exist.

  // Both throw `CFileException`.
  void CreateEmpty() const;
  void Remove() const;

 private:
  std::string path_;
};

bool FileExists(const std::string& path);
bool CopyOneFile(const std::string& from, const std::string& to, bool fail_if_exists);
void DeleteFileAlways(const std::string& path);  // A failure is ignored.
