#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/plugin/cache_index.h"

// What the cache knows an open form by. All but the path come from the web page, so none of it is trusted.
struct FORMCACHEKEY {
  std::string cache_file_path = {};  // Empty until the cache has found or chosen a file.
  std::string form_file_name = {};
  std::string url = {};
  std::string title = {};
  int32_t version_major = 0;
  int32_t version_minor = 0;
};

enum class CacheMatch { None, NoUrl, SameVersion, OtherVersion, SameUrl };

// The folder in which the entries of forms wait for the next visit: one file of values for each form, and an index.
// It is shared by all documents and all runs, so nothing of it is held in memory.
class FORMCACHE {
 public:
  FORMCACHE();  // In the Windows directory.
  explicit FORMCACHE(std::string folder);

  // A form is known by its title on the site that it came from, and failing that by its address; of two entries that
  // answer alike, by the one kept last. A match gives the key its path.
  CacheMatch Lookup(FORMCACHEKEY& key) const;
  // Gives the key a path that no file has yet.
  void MakeCacheFileName(FORMCACHEKEY& key) const;
  bool IsRegistered(const FORMCACHEKEY& key) const;  // Whether the index names the key's file.
  bool IsKeptLast(const FORMCACHEKEY& key) const;    // Whether the index names it last.
  // Whether the index can hold an entry for the key. A line without an address would end the reading of the index.
  static bool CanRegister(const FORMCACHEKEY& key) { return !key.url.empty(); }
  // The key's entry becomes the one kept last, which a lookup prefers to others that answer alike.
  bool Register(const FORMCACHEKEY& key) const;

 private:
  std::string PathOf(const std::string& name) const { return folder_ + '\\' + name; }
  // Starts the cache afresh when the index is missing or not ours. None when it cannot be read just now.
  std::optional<CacheIndex> EnsureIndex() const;
  // Without the entries whose file has gone, and without those that no lookup can find any more, which it can hand
  // back.
  CacheIndex Tidied(CacheIndex index, CacheIndex* unreachable = nullptr) const;
  // Writes the index tidied, and deletes the files that only its unreachable entries named.
  bool RewriteIndex(CacheIndex index) const;
  void DeleteDataFiles() const;

  std::string folder_;
};
