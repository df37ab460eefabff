#include "host/plugin/form_cache.h"

#include <algorithm>

#include "framework/base/exception.h"
#include "framework/io/file.h"
#include "framework/io/path.h"
#include "host/application/forms_app.h"
#include "host/plugin/url.h"
#include "model/system/file_name.h"

namespace {

constexpr char kFolderName[] = "Orvindelcache";
constexpr char kIndexName[] = "orvindel cache index";

std::string GetDefaultFolder() {
  char windows[MAX_PATH] = "";
  GetWindowsDirectory(windows, MAX_PATH);
  return std::string(windows) + '\\' + kFolderName;
}

FORMCACHEENTRY EntryOf(const FORMCACHEKEY& key) {
  return {FileNameOf(key.cache_file_path), ToIndexField(key.title), key.version_major, key.version_minor,
          ToIndexField(key.url)};
}

struct FoundEntry {
  CacheMatch match = CacheMatch::None;
  std::string file_name;
};

// The first entry of the same title and version, else the last of the same title, else the first of the same address.
// Any page can copy a title, so a title is only believed from the site that saved the entry.
FoundEntry LookupEntry(const CacheIndex& index, const FORMCACHEENTRY& wanted) {
  const std::string site = GetUrlOrigin(wanted.url);
  FoundEntry found;
  for (const FORMCACHEENTRY& entry : index) {
    if (!entry.title.empty() && entry.title == wanted.title && !site.empty() && GetUrlOrigin(entry.url) == site) {
      if (entry.version_major == wanted.version_major && entry.version_minor == wanted.version_minor) {
        return {CacheMatch::SameVersion, entry.file_name};
      }
      found = {CacheMatch::OtherVersion, entry.file_name};
    } else if (found.match == CacheMatch::None && entry.url == wanted.url) {
      found = {CacheMatch::SameUrl, entry.file_name};
    }
  }
  return found;
}

}  // namespace

FORMCACHE::FORMCACHE() : FORMCACHE(GetDefaultFolder()) {}

// A save that was cut off leaves its draft, with the entries in it, where no index names it.
FORMCACHE::FORMCACHE(std::string folder) : folder_(std::move(folder)) {
  CreateDirectory(folder_.c_str(), nullptr);
  DeleteAbandonedDrafts(folder_);
}

CacheMatch FORMCACHE::Lookup(FORMCACHEKEY& key) const {
  const std::optional<CacheIndex> index = EnsureIndex();
  if (key.url.empty()) return CacheMatch::NoUrl;
  if (!index) return CacheMatch::None;

  const auto [match, file_name] = LookupEntry(*index, EntryOf(key));
  if (match == CacheMatch::None) return match;

  if (!FileExists(PathOf(file_name))) {
    RewriteIndex(*index);
    return CacheMatch::None;
  }
  key.cache_file_path = PathOf(file_name);
  return match;
}

void FORMCACHE::MakeCacheFileName(FORMCACHEKEY& key) const {
  EnsureIndex();
  const std::string stem = PathOf(ToSafeFileName(key.form_file_name.substr(0, key.form_file_name.rfind('.'))));
  int number = 0;
  do {
    const std::string ending = '-' + std::to_string(++number) + '.' + kDataExtension;
    key.cache_file_path = stem.substr(0, MAX_PATH - 1 - ending.size()) + ending;
  } while (FileExists(key.cache_file_path));
}

bool FORMCACHE::IsRegistered(const FORMCACHEKEY& key) const {
  const std::optional<CacheIndex> index = EnsureIndex();
  return index && std::ranges::count(*index, FileNameOf(key.cache_file_path), &FORMCACHEENTRY::file_name) > 0;
}

bool FORMCACHE::Register(const FORMCACHEKEY& key) const {
  std::optional<CacheIndex> index = EnsureIndex();
  const FORMCACHEENTRY entry = EntryOf(key);
  if (!index || !entry.IsValid()) return false;
  std::erase_if(*index, [&](const FORMCACHEENTRY& other) { return other.file_name == entry.file_name; });
  index->push_back(entry);
  return RewriteIndex(std::move(*index));
}

std::optional<CacheIndex> FORMCACHE::EnsureIndex() const {
  try {
    const Bytes text = CFile(PathOf(kIndexName), CFile::Mode::Read).ReadToEnd();
    if (std::optional<CacheIndex> index = ParseCacheIndex(std::string(text.begin(), text.end()))) return index;
  } catch (const CFileException& failure) {
    if (failure.error() != ERROR_FILE_NOT_FOUND && failure.error() != ERROR_PATH_NOT_FOUND) return std::nullopt;
  }
  // Without the index nobody can tell which form a file belongs to.
  CreateDirectory(folder_.c_str(), nullptr);
  DeleteDataFiles();
  if (!RewriteIndex({})) return std::nullopt;
  return CacheIndex();
}

// Entries whose file has gone are dropped.
bool FORMCACHE::RewriteIndex(CacheIndex index) const {
  std::erase_if(index, [this](const FORMCACHEENTRY& entry) { return !FileExists(PathOf(entry.file_name)); });
  const std::string text = FormatCacheIndex(index);
  try {
    ReplaceFileWith(PathOf(kIndexName), Bytes(text.begin(), text.end()));
    return true;
  } catch (const CFileException&) {
    return false;
  }
}

void FORMCACHE::DeleteDataFiles() const {
  WIN32_FIND_DATA found;
  const HANDLE first = FindFirstFile((PathOf("*.") + kDataExtension).c_str(), &found);
  if (first == INVALID_HANDLE_VALUE) return;
  const UniqueHandle<HANDLE, ::FindClose> search(first);
  do {
    DeleteFileAlways(PathOf(found.cFileName));
  } while (FindNextFile(search.get(), &found));
}
