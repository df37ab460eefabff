#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of the cache's index: which file holds the entries of which form.
struct FORMCACHEENTRY {
  bool operator==(const FORMCACHEENTRY&) const = default;

  // None for a line that is not a valid entry.
  static std::optional<FORMCACHEENTRY> ReadLine(std::string_view line);
  void Write(std::string& index) const;
  // An entry must have an address, and name a file of the kind that the cache makes.
  bool IsValid() const;

  std::string file_name;
  std::string title;
  int32_t version_major = 0;
  int32_t version_minor = 0;
  std::string url;
};

using CacheIndex = std::vector<FORMCACHEENTRY>;

// Whether the name is one that the cache gives its files of entries: the stem of the form's file name made safe, "-", a
// number from 1 and the extension of values files.
bool IsCacheFileName(std::string_view name);

// None when the header is not ours. Lines that are not valid are left out.
std::optional<CacheIndex> ParseCacheIndex(std::string_view text);
std::string FormatCacheIndex(const CacheIndex& index);

// A title or an address as the index holds it: with blanks for the characters that part its fields and lines.
std::string ToIndexField(std::string text);
