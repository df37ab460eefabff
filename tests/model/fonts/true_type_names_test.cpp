#include "model/fonts/true_type_names.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using Names = std::optional<std::vector<std::wstring>>;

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
    for (const wchar_t letter : name.text) name.platform == 1 ? strings.push_back(letter) : Put16(strings, letter);
    for (const uint16_t field : {name.platform, uint16_t(name.platform == 1 ? 0 : 1), uint16_t(0x409), name.id,
                                 uint16_t(strings.size() - offset), uint16_t(offset)}) {
      Put16(table, field);
    }
  }
  table.insert(table.end(), strings.begin(), strings.end());
  return table;
}

// A file whose first table is "cmap" (empty) and second "name". Its table directory starts at 12, the name table's
// entry at 28, and the name table itself at 44.
Bytes FontFile(const Bytes& name_table, uint32_t version = 0x00010000) {
  Bytes file;
  Put32(file, version);
  for (const uint16_t field : {2, 32, 1, 0}) Put16(file, field);
  for (const auto& [tag, offset, length] :
       {std::tuple(0x636D6170u, 44u, 0u), std::tuple(0x6E616D65u, 44u, uint32_t(name_table.size()))}) {
    for (const uint32_t field : {tag, 0u, offset, length}) Put32(file, field);
  }
  file.insert(file.end(), name_table.begin(), name_table.end());
  return file;
}

const std::vector<Name> kNames = {
    {1, 1, L"Mac Family"}, {3, 4, L"Full Name"}, {3, 1, L"Family"}, {3, 1, L"F\x00E4mily"}};

TEST(TrueTypeNames, TheWindowsFamilyNamesAreRead) {
  EXPECT_EQ(ReadTrueTypeFamilyNames(FontFile(NameTable(kNames))), Names({L"Family", L"F\x00E4mily"}));
  EXPECT_EQ(ReadTrueTypeFamilyNames(FontFile(NameTable(kNames), 0x74727565)), Names({L"Family", L"F\x00E4mily"}));
  EXPECT_EQ(ReadTrueTypeFamilyNames(FontFile(NameTable({{1, 1, L"Mac Family"}}))), Names(std::vector<std::wstring>{}));
}

TEST(TrueTypeNames, AFileThatIsNoTrueTypeOrReachesPastItsEndHasNoNames) {
  const Bytes sound = FontFile(NameTable(kNames));
  const std::vector<std::pair<const char*, std::function<void(Bytes&)>>> damages = {
      {"outlines that are not TrueType", [](Bytes& file) { Set32(file, 0, 0x4F54544F); }},
      {"a collection", [](Bytes& file) { Set32(file, 0, 0x74746366); }},
      {"too short for its header", [](Bytes& file) { file.resize(11); }},
      {"more tables than its directory holds", [](Bytes& file) { file[5] = 9; }},
      {"no naming table", [](Bytes& file) { Set32(file, 28, 0x6E616D66); }},
      {"the first table past the end", [&](Bytes& file) { Set32(file, 24, sound.size() - 44 + 1); }},
      {"a table whose end wraps round",
       [](Bytes& file) {
         Set32(file, 20, 0xFFFFFFF0);
         Set32(file, 24, 0x20);
       }},
      {"the naming table past the end", [](Bytes& file) { file.pop_back(); }},
      {"more names than the table holds", [](Bytes& file) { file[44 + 3] = 200; }},
      {"a name past the table's end", [](Bytes& file) { file[44 + 6 + 12 + 9] = 200; }},
      {"a family name of an odd length", [](Bytes& file) { file[44 + 6 + 36 + 9] -= 1; }},
  };
  for (const auto& [damage, make] : damages) {
    Bytes file = sound;
    make(file);
    EXPECT_EQ(ReadTrueTypeFamilyNames(file), std::nullopt) << damage;
  }
}

}  // namespace
