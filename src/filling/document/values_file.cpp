#include "filling/document/values_file.h"

#include <array>

#include "fielddata/types/field_type.h"
#include "framework/base/exception.h"
#include "model/records/record_archive.h"

namespace {

using Signature = std::array<uint8_t, 16>;
constexpr Signature kSignature = {0x46, 0x50, 0x17, 0x48, 0xDD, 0x09, 0x6C, 0xFA,
                                  0x12, 0xC4, 0xE8, 0x15, 0x9A, 0xA8, 0x6C, 0x0F};
constexpr std::string_view kEndKey = "End of the contents file";

constexpr RecordTag kTrailerGroup = 'A';
constexpr RecordTag kEncryptedDataGroup = 'A';  // Inside the trailer.
constexpr RecordTag kFormatRecord = 0x81;
constexpr uint8_t kFormatVersion = 1;

// The older format is this banner and one line of "name,value" entries with tabs between them.
constexpr std::string_view kOldBanner = "Vellumcraft DataFile. Do not interfere\r\n";
constexpr size_t kMaxOldNameLength = 35;

void WriteEntryName(CArchive& archive, std::string_view name) {
  archive.Write<uint16_t>(name.size());
  archive.WriteChars(name);
  archive.Write<char>('\0');
}

void WriteFormNameEntry(CArchive& archive, std::string_view form_name) {
  WriteEntryName(archive, kFormNameKey);
  archive.Write<FieldType>(FieldType::Memo);
  archive.Write<uint32_t>(form_name.size());
  archive.WriteChars(form_name);
}

void WriteTrailerRecord(CArchive& archive) {
  RECORDARCHIVE records(archive);
  records.WriteGroup(kTrailerGroup, [&] { records.WriteValueRecord<uint8_t>(kFormatRecord, kFormatVersion); });
}

uint32_t ReadValueLength(CArchive& archive) {
  archive.Read<FieldType>();
  return archive.Read<uint32_t>();
}

bool CheckOldDataFileBanner(CArchive& archive) {
  return archive.Remaining() >= kOldBanner.size() && archive.ReadChars(kOldBanner.size()) == kOldBanner;
}

struct OldEntry {
  std::string name;
  std::string value;
};

// None for the entry that ends the line.
std::optional<OldEntry> ReadOldDataFileEntry(CArchive& archive) {
  OldEntry entry;
  while (entry.name.size() < kMaxOldNameLength) {
    const char character = archive.Read<char>();
    if (character == ',') break;
    entry.name += character;
  }
  for (char character = archive.Read<char>(); character != '\t'; character = archive.Read<char>()) {
    if (character == '\r') return std::nullopt;
    entry.value += character;
  }
  return entry;
}

std::string FindFormNameInOldFormat(CArchive& archive) {
  while (const std::optional<OldEntry> entry = ReadOldDataFileEntry(archive)) {
    if (entry->name == kFormNameKey) return entry->value.c_str();
  }
  return {};
}

std::string FindFormName(CArchive& archive) {
  if (!CheckFieldValuesSignature(archive) || archive.Read<uint32_t>() == kKeyedById) return {};
  while (const std::optional<std::string> name = ReadEntryName(archive)) {
    if (*name == kFormNameKey) return archive.ReadText(ReadValueLength(archive));
    SkipValueRecord(archive);
  }
  return {};
}

}  // namespace

void WriteValuesStart(CArchive& archive, std::string_view form_name) {
  archive.WriteBytes(kSignature);
  archive.Write<uint32_t>(kKeyedByName);
  WriteFormNameEntry(archive, form_name);
}

void WriteValuesEnd(CArchive& archive) {
  WriteEntryName(archive, kEndKey);
  WriteTrailerRecord(archive);
}

bool CheckFieldValuesSignature(CArchive& archive) {
  Signature signature;
  return archive.ReadSome(signature.data(), signature.size()) == signature.size() && signature == kSignature;
}

bool EndsEntries(std::string_view name) { return name.empty() || name == kEndKey; }

std::optional<std::string> ReadEntryName(CArchive& archive) {
  std::string name = archive.ReadText(archive.Read<uint16_t>() + 1);
  if (EndsEntries(name)) return std::nullopt;
  return name;
}

void SkipValueRecord(CArchive& archive) { archive.Skip(ReadValueLength(archive)); }

bool ReadValuesTrailer(CArchive& archive) {
  if (archive.Remaining() == 0) return false;
  RECORDARCHIVE records(archive);
  records.ReadTag();
  bool encrypted = false;
  records.ReadGroup([&](RecordTag tag) {
    if (tag == kEncryptedDataGroup) encrypted = true;
    if (tag != kFormatRecord) return false;
    records.ReadLength();
    records.Read<uint8_t>();
    return true;
  });
  return encrypted;
}

std::optional<std::string> ReadDataFileHeader(const std::string& path) {
  std::optional<std::string> form_name;
  try {
    CFile file(path, CFile::Mode::Read);
    CArchive archive(file, CArchive::Mode::Load);
    if (!CheckFieldValuesSignature(archive)) return std::nullopt;
    form_name.emplace();
    archive.Read<uint32_t>();  // The key kind.
    if (ReadEntryName(archive) == kFormNameKey) {
      const uint32_t length = ReadValueLength(archive);
      if (length < MAX_PATH) form_name = archive.ReadText(length);
    }
  } catch (const CException&) {
    // What has been found out so far stands.
  }
  return form_name;
}

std::string ReadFormNameOfDataFile(const std::string& path) {
  try {
    CFile file(path, CFile::Mode::Read);
    if (CArchive archive(file, CArchive::Mode::Load); CheckOldDataFileBanner(archive)) {
      return FindFormNameInOldFormat(archive);
    }
    file.Seek(0);
    CArchive archive(file, CArchive::Mode::Load);
    return FindFormName(archive);
  } catch (const CException&) {
    return {};
  }
}
