#include "host/plugin/cache_index.h"

#include <algorithm>
#include <cstdlib>

#include "framework/io/path.h"
#include "model/system/application_services.h"

namespace {

constexpr std::string_view kHeader = "Orvindel Index File Version ";
constexpr std::string_view kVersion = "10";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kEndLine = "Orvindel Index File End\r\n";

std::string_view Take(std::string_view& text, size_t count) {
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

// Up to and including `last`, or to the end.
std::string_view TakeThrough(std::string_view& text, char last) {
  const size_t position = text.find(last);
  return Take(text, position == std::string_view::npos ? position : position + 1);
}

// A field that lacks its ending is empty.
std::string TakeField(std::string_view& line, char ending) {
  const std::string_view field = TakeThrough(line, ending);
  return std::string(field.ends_with(ending) ? field.substr(0, field.size() - 1) : std::string_view());
}

int32_t TakeNumber(std::string_view& line) { return std::strtol(TakeField(line, '\t').c_str(), nullptr, 10); }

// Stray bytes between the header's characters are passed over.
bool TakeHeader(std::string_view& text) {
  for (const char expected : kHeader) TakeThrough(text, expected);
  if (Take(text, kVersion.size()) != kVersion) return false;
  Take(text, kLineEnd.size());
  return true;
}

}  // namespace

std::optional<FORMCACHEENTRY> FORMCACHEENTRY::ReadLine(std::string_view line) {
  FORMCACHEENTRY entry{.file_name = TakeField(line, '\t'),
                       .title = TakeField(line, '\t'),
                       .version_major = TakeNumber(line),
                       .version_minor = TakeNumber(line),
                       .url = TakeField(line, '\r')};
  if (!entry.IsValid()) return std::nullopt;
  return entry;
}

void FORMCACHEENTRY::Write(std::string& index) const {
  index +=
      file_name + '\t' + title + '\t' + std::to_string(version_major) + '\t' + std::to_string(version_minor) + '\t';
  index += url;
  index += kLineEnd;
}

bool FORMCACHEENTRY::IsValid() const { return !url.empty() && IsCacheFileName(file_name); }

// Any other name may be a device, the index itself or a file that is not ours, and saving there would lose the form's
// entries, or every entry in the cache.
bool IsCacheFileName(std::string_view name) {
  const std::string ending = std::string(".") + kDataExtension;
  if (!name.ends_with(ending) || name != ToSafeFileName(name)) return false;
  name.remove_suffix(ending.size());
  const size_t dash = name.rfind('-');
  if (dash == name.npos) return false;
  const std::string_view number = name.substr(dash + 1);
  return !number.empty() && number.front() != '0' &&
         std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<CacheIndex> ParseCacheIndex(std::string_view text) {
  if (!TakeHeader(text)) return std::nullopt;
  CacheIndex index;
  while (!text.empty()) {
    const std::string_view line = TakeThrough(text, '\n');
    if (line == kEndLine) break;
    if (std::optional<FORMCACHEENTRY> entry = FORMCACHEENTRY::ReadLine(line)) index.push_back(std::move(*entry));
  }
  return index;
}

std::string FormatCacheIndex(const CacheIndex& index) {
  std::string text;
  text.append(kHeader).append(kVersion).append(kLineEnd);
  for (const FORMCACHEENTRY& entry : index) entry.Write(text);
  return text.append(kEndLine);
}

std::string ToIndexField(std::string text) {
  std::ranges::replace_if(
      text, [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return text;
}
