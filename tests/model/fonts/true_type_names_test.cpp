#include "model/fonts/true_type_names.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using Names = std::optional<std::vector<std::wstring>>;

constexpr uint16_t kMacintosh = 1;
constexpr uint16_t kWindows = 3;
constexpr uint16_t kFamilyId = 1;
constexpr uint16_t kFullNameId = 4;
constexpr uint16_t kEnglish = 0x409;

struct Name {
  uint16_t platform;
  uint16_t id;
  std::wstring text;
};

void Put16(Bytes& bytes, uint16_t value) { bytes.insert(bytes.end(), {uint8_t(value >> 8), uint8_t(value)}); }
void Put32(Bytes& bytes, uint32_t value) {
  Put16(bytes, value >> 16);
  Put16(bytes, value);
}
void Set32(Bytes& bytes, size_t at, uint32_t value) {
  Bytes four;
  Put32(four, value);
  std::copy(four.begin(), four.end(), bytes.begin() + at);
}

// A naming table; the Macintosh platform's names are single bytes.
Bytes NameTable(const std::vector<Name>& names) {
  Bytes table, strings;
  Put16(table, 0);
  Put16(table, names.size());
  Put16(table, 6 + 12 * names.size());
  for (const Name& name : names) {
    const size_t offset = strings.size();
    for (const wchar_t letter : name.text)
      name.platform == kMacintosh ? strings.push_back(letter) : Put16(strings, letter);
    for (const uint16_t field : {name.platform, uint16_t(name.platform == kMacintosh ? 0 : 1), kEnglish, name.id,
                                 uint16_t(strings.size() - offset), uint16_t(offset)}) {
      Put16(table, field);
    }
  }
  table.insert(table.end(), strings.begin(), strings.end());
  return table;
}

constexpr uint32_t kTrueType = 0x00010000;
constexpr uint32_t kAppleTrueType = 0x74727565;    // "true"
constexpr uint32_t kCompactOutlines = 0x4F54544F;  // "OTTO"
constexpr uint32_t kCollection = 0x74746366;       // "ttcf"
constexpr uint32_t kCharacterMapTag = 0x636D6170;  // "cmap"
constexpr uint32_t kNameTag = 0x6E616D65;          // "name"

// Where `FontFile` puts its parts. Each entry of the table directory holds a tag, a check sum, an offset and a length.
constexpr size_t kTableCountAt = 4;
constexpr size_t kFirstEntryAt = 12;
constexpr size_t kNameEntryAt = 28;
constexpr size_t kNameTableAt = 44;
constexpr size_t kNameCountAt = kNameTableAt + 2;
// Each name holds its platform, encoding, language, id, length and offset, in 16 bits each.
constexpr size_t kNamesAt = kNameTableAt + 6;
constexpr size_t kNameSize = 12;
constexpr size_t kNameLengthAt = 8;

// A file whose first table is "cmap", which is empty, and whose second is "name".
Bytes FontFile(const Bytes& name_table, uint32_t version = kTrueType) {
  Bytes file;
  Put32(file, version);
  for (const uint16_t field : {2, 32, 1, 0}) Put16(file, field);
  for (const auto& [tag, length] :
       {std::pair(kCharacterMapTag, 0u), std::pair(kNameTag, uint32_t(name_table.size()))}) {
    for (const uint32_t field : {tag, 0u, uint32_t(kNameTableAt), length}) Put32(file, field);
  }
  file.insert(file.end(), name_table.begin(), name_table.end());
  return file;
}

const std::vector<Name> kNames = {{kMacintosh, kFamilyId, L"Mac Family"},
                                  {kWindows, kFullNameId, L"Full Name"},
                                  {kWindows, kFamilyId, L"Family"},
                                  {kWindows, kFamilyId, L"F\x00E4mily"}};

TEST(TrueTypeNames, TheWindowsFamilyNamesAreRead) {
  EXPECT_EQ(ReadTrueTypeFamilyNames(FontFile(NameTable(kNames))), Names({L"Family", L"F\x00E4mily"}));
  EXPECT_EQ(ReadTrueTypeFamilyNames(FontFile(NameTable(kNames), kAppleTrueType)), Names({L"Family", L"F\x00E4mily"}));
  EXPECT_EQ(ReadTrueTypeFamilyNames(FontFile(NameTable({{kMacintosh, kFamilyId, L"Mac Family"}}))),
            Names(std::vector<std::wstring>{}));
}

TEST(TrueTypeNames, AFileThatIsNoTrueTypeOrReachesPastItsEndHasNoNames) {
  const Bytes sound = FontFile(NameTable(kNames));
  const std::vector<std::pair<const char*, std::function<void(Bytes&)>>> damages = {
      {"outlines that are not TrueType", [](Bytes& file) { Set32(file, 0, kCompactOutlines); }},
      {"a collection", [](Bytes& file) { Set32(file, 0, kCollection); }},
      {"too short for its header", [](Bytes& file) { file.resize(kFirstEntryAt - 1); }},
      {"more tables than its directory holds", [](Bytes& file) { file[kTableCountAt + 1] = 9; }},
      {"no naming table", [](Bytes& file) { Set32(file, kNameEntryAt, kNameTag + 1); }},
      {"the first table past the end",
       [&](Bytes& file) { Set32(file, kFirstEntryAt + 12, sound.size() - kNameTableAt + 1); }},
      {"a table whose end wraps round",
       [](Bytes& file) {
         Set32(file, kFirstEntryAt + 8, 0xFFFFFFF0);
         Set32(file, kFirstEntryAt + 12, 0x20);
       }},
      {"the naming table past the end", [](Bytes& file) { file.pop_back(); }},
      {"more names than the table holds", [](Bytes& file) { file[kNameCountAt + 1] = 200; }},
      {"a name past the table's end", [](Bytes& file) { file[kNamesAt + kNameSize + kNameLengthAt + 1] = 200; }},
      {"a family name of an odd length", [](Bytes& file) { file[kNamesAt + 3 * kNameSize + kNameLengthAt + 1] -= 1; }},
  };
  for (const auto& [damage, make] : damages) {
    Bytes file = sound;
    make(file);
    EXPECT_EQ(ReadTrueTypeFamilyNames(file), std::nullopt) << damage;
  }
}

}  // namespace
