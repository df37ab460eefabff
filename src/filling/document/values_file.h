#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CArchive;

// The format in which values are kept apart from their form: data files, contents files, the cache and the stream
// "DataStream" all hold it.
//
//   signature   16 bytes
//   key kind    u32: 1 when the entries have names, 0 when they have field ids (older files)
//   entries     each a key and a value record (u16 type code, u32 length, data); the first names the form
//   end         a key alone: the name "End of the contents file", or the id 0xFFFF
//   trailer     a tagged group, which may be missing
//
// The fields write and read their own entries. Here is everything around them. A reader throws `CArchiveException`
// where the archive ends too soon.

inline constexpr char kFormNameKey[] = "Form name";
inline constexpr uint32_t kKeyedById = 0;
inline constexpr uint32_t kKeyedByName = 1;

void WriteValuesStart(CArchive& archive, std::string_view form_name);
void WriteValuesEnd(CArchive& archive);

bool CheckFieldValuesSignature(CArchive& archive);
// Whether a reader would take an entry of this name for the end.
bool EndsEntries(std::string_view name);
std::optional<std::string> ReadEntryName(CArchive& archive);  // None at the end of the entries.
void SkipValueRecord(CArchive& archive);
// Answers whether the trailer says that there is encrypted data.
bool ReadValuesTrailer(CArchive& archive);

// None unless the file holds values. Otherwise the form that its first entry names, which may be none at all.
std::optional<std::string> ReadDataFileHeader(const std::string& path);
// Looks through all entries, also those of the older text format. Empty when the file names no form.
std::string ReadFormNameOfDataFile(const std::string& path);
