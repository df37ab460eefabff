#include "host/plugin/form_cache.h"

#include <algorithm>
#include <span>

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

// How an entry answers a form in a lookup. Any page can copy a title, so a title is only believed from the site that
// saved the entry.
CacheMatch MatchOf(const FORMCACHEENTRY& entry, const FORMCACHEENTRY& wanted, const std::string& wanted_site) {
  if (!entry.title.empty() && entry.title == wanted.title && !wanted_site.empty() &&
      GetUrlOrigin(entry.url) == wanted_site) {
    const bool same_version =
        entry.version_major == wanted.version_major && entry.version_minor == wanted.version_minor;
    return same_version ? CacheMatch::SameVersion : CacheMatch::OtherVersion;
  }
  return entry.url == wanted.url ? CacheMatch::SameUrl : CacheMatch::None;
}

// The same title and version come first, then the same title, then the same address.
int StrengthOf(CacheMatch match) {
  switch (match) {
    case CacheMatch::SameVersion:
      return 3;
    case CacheMatch::OtherVersion:
      return 2;
    case CacheMatch::SameUrl:
      return 1;
    case CacheMatch::None:
    case CacheMatch::NoUrl:
      return 0;
  }
  return 0;
}

// The strongest match, and of equally strong ones the entry kept last: it holds what was typed most recently.
FoundEntry LookupEntry(const CacheIndex& index, const FORMCACHEENTRY& wanted) {
  const std::string site = GetUrlOrigin(wanted.url);
  FoundEntry found;
  for (const FORMCACHEENTRY& entry : index) {
    const CacheMatch match = MatchOf(entry, wanted, site);
    if (match != CacheMatch::None && StrengthOf(match) >= StrengthOf(found.match)) found = {match, entry.file_name};
  }
  return found;
}

// Whether a lookup can still find the entry, since entries kept later win. A form without a title finds it by its
// address unless a later entry has that address; a form with its title, on its site, unless a later entry has that
// title and version there.
bool CanBeFound(const FORMCACHEENTRY& entry, std::span<const FORMCACHEENTRY> later) {
  if (std::ranges::none_of(later, [&](const FORMCACHEENTRY& other) { return other.url == entry.url; })) return true;
  const std::string site = GetUrlOrigin(entry.url);
  if (entry.title.empty() || site.empty()) return false;
  return std::ranges::none_of(
      later, [&](const FORMCACHEENTRY& other) { return MatchOf(other, entry, site) == CacheMatch::SameVersion; });
}

// Takes out of the index the entries that no lookup can find.
CacheIndex TakeUnreachable(CacheIndex& index) {
  CacheIndex unreachable;
  CacheIndex reachable;
  for (size_t position = 0; position < index.size(); ++position) {
    CacheIndex& destination =
        CanBeFound(index[position], std::span(index).subspan(position + 1)) ? reachable : unreachable;
    destination.push_back(std::move(index[position]));
  }
  index = std::move(reachable);
  return unreachable;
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

  const CacheIndex tidy = Tidied(*index);
  if (tidy.size() != index->size()) RewriteIndex(*index);
  const auto [match, file_name] = LookupEntry(tidy, EntryOf(key));
  if (match == CacheMatch::None || !FileExists(PathOf(file_name))) return CacheMatch::None;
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

bool FORMCACHE::IsKeptLast(const FORMCACHEKEY& key) const {
  const std::optional<CacheIndex> index = EnsureIndex();
  return index && !index->empty() && index->back().file_name == FileNameOf(key.cache_file_path);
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

CacheIndex FORMCACHE::Tidied(CacheIndex index, CacheIndex* unreachable) const {
  std::erase_if(index, [this](const FORMCACHEENTRY& entry) { return !FileExists(PathOf(entry.file_name)); });
  CacheIndex taken = TakeUnreachable(index);
  if (unreachable) *unreachable = std::move(taken);
  return index;
}

// The files of unreachable entries go only once the index no longer names them.
bool FORMCACHE::RewriteIndex(CacheIndex index) const {
  CacheIndex unreachable;
  const CacheIndex tidy = Tidied(std::move(index), &unreachable);
  const std::string text = FormatCacheIndex(tidy);
  try {
    ReplaceFileWith(PathOf(kIndexName), Bytes(text.begin(), text.end()));
  } catch (const CFileException&) {
    return false;
  }
  for (const FORMCACHEENTRY& entry : unreachable) {
    if (!std::ranges::count(tidy, entry.file_name, &FORMCACHEENTRY::file_name))
      DeleteFileAlways(PathOf(entry.file_name));
  }
  return true;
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
