/*
 * Builds naming tables in memory, reads them back with `ReadTrueTypeNames` and checks three
 * things: the text decoded from the names, the refusal of damaged tables, and the verdict of
 * `NamesOnlyFace` on whether a font goes by one face alone. The tables come from `MakeNameTable`,
 * so a test changes only the name or the bytes it is about. The last test also puts its tables
 * into a whole font file, where `IsSoundFontOfFace` has to reach the same verdict.
 */
#include "model/fonts/true_type_names.h"

#include <gmock/gmock.h>

#include <functional>

#include "model/fonts/true_type_check.h"
#include "support/carried_fonts.h"
#include "support/font_files.h"

namespace {

// An encoding number has a meaning only together with its platform: 0 is Roman on the Macintosh, 2
// is Shift-JIS on Windows.
constexpr uint16_t kUnicode2 = 3;
constexpr uint16_t kMacintoshRoman = 0;
constexpr uint16_t kShiftJis = 2;
constexpr uint16_t kNoLanguage = 0;
constexpr uint16_t kCopyrightId = 0;
constexpr uint16_t kMacintoshFullNameId = 18;

// Where `MakeNameTable` puts the fields of its first name.
constexpr size_t kNameCountAt = 2;
constexpr size_t kStringsOffsetAt = 4;
// The header takes 6 bytes, and four 16-bit fields of the name record (platform, encoding,
// language, name id) come before its length: 6 + 8 = 14.
constexpr size_t kFirstLengthAt = 6 + 8;

// Keeps the table's order and holds a place for a name without text, so that results can be
// compared by position.
std::vector<std::optional<std::wstring>> TextsOf(const Bytes& table) {
  std::vector<std::optional<std::wstring>> texts;
  for (const TrueTypeName& name : ReadTrueTypeNames(FontBytes(table))) texts.push_back(name.text);
  return texts;
}

TEST(TrueTypeNames, NamesAreReadOnEveryPlatformInTheEncodingsThatCanNameAFace) {
  // The last two names have no text: one is in a code page, the other is a Macintosh name with a
  // character beyond ASCII. The first name shows that the Macintosh encoding itself is read.
  const Bytes table = MakeNameTable({{kMacintoshPlatform, kMacintoshRoman, kNoLanguage, kFamilyNameId, L"Mac Face"},
                                     {kUnicodePlatform, kUnicode2, kNoLanguage, kFamilyNameId, L"Unicode F\x00E4ce"},
                                     {kWindowsPlatform, kWindowsUnicode, kGerman, kFullNameId, L"Windows \x20AC"},
                                     {kWindowsPlatform, kShiftJis, kEnglish, kFamilyNameId, L"Legacy"},
                                     {kMacintoshPlatform, kMacintoshRoman, kNoLanguage, kFamilyNameId, L"Mac \x00E4"}});
  EXPECT_THAT(TextsOf(table),
              testing::ElementsAre(L"Mac Face", L"Unicode F\x00E4ce", L"Windows \x20AC", std::nullopt, std::nullopt));
}

TEST(TrueTypeNames, ANamingTableThatReachesPastItsEndIsDamaged) {
  const Bytes sound = MakeNameTable(RegularNames(L"Face"));
  // A 16-bit encoding spends two bytes on each unit, so a length of 7 would end in half a unit.
  const std::vector<std::pair<const char*, std::function<void(Bytes&)>>> damages = {
      {"too short for its header", [](Bytes& table) { table.resize(5); }},
      {"of an unknown format", [](Bytes& table) { Set16(table, 0, 2); }},
      {"more names than the table holds", [](Bytes& table) { Set16(table, kNameCountAt, 200); }},
      {"strings past the table's end", [&](Bytes& table) { Set16(table, kStringsOffsetAt, sound.size() + 1); }},
      {"a name past the table's end", [](Bytes& table) { Set16(table, kFirstLengthAt, 200); }},
      {"a name in 16 bits of an odd length", [](Bytes& table) { Set16(table, kFirstLengthAt, 7); }},
      {"the last name cut short", [](Bytes& table) { table.pop_back(); }},
  };
  for (const auto& [damage, make] : damages) {
    // Each damage starts from a fresh copy, so a throw is due to that damage alone.
    Bytes table = sound;
    make(table);
    EXPECT_THROW(ReadTrueTypeNames(FontBytes(table)), DamagedFont) << damage;
  }
}

// Any name that Windows would list the font under, or match as its face, stands for the face that the form states.
TEST(TrueTypeNames, EveryFamilyAndFullNameIsTheFace) {
  // The added name joins names that pass by themselves, so it alone decides the verdict.
  const auto with = [](FontName name) {
    std::vector<FontName> names = RegularNames(L"Face");
    names.push_back(std::move(name));
    return names;
  };
  // A full name may add style words to the face, as in "Face Bold Italic", but "Face Shell Dlg"
  // and "Faces" are refused. Case counts, and a family name in a code page is refused even when it
  // is spelled "Face".
  const std::vector<std::tuple<const char*, std::vector<FontName>, bool>> cases = {
      {"the names of a regular face", RegularNames(L"Face"), true},
      {"a full name with a style", with({kWindowsPlatform, kWindowsUnicode, kGerman, kFullNameId, L"Face Bold Italic"}),
       true},
      {"a Macintosh full name with a style",
       with({kMacintoshPlatform, kMacintoshRoman, kNoLanguage, kFullNameId, L"Face semibold condensed"}), true},
      {"the same typographic family",
       with({kWindowsPlatform, kWindowsUnicode, kEnglish, kTypographicFamilyId, L"Face"}), true},
      {"another face in the copyright", with({kWindowsPlatform, kWindowsUnicode, kEnglish, kCopyrightId, L"Tahoma"}),
       true},
      {"a Macintosh family of another face",
       with({kMacintoshPlatform, kMacintoshRoman, kNoLanguage, kFamilyNameId, L"Tahoma"}), false},
      {"a Unicode family of another face",
       with({kUnicodePlatform, kUnicode2, kNoLanguage, kFamilyNameId, L"MS Shell Dlg"}), false},
      {"a German family of another face",
       with({kWindowsPlatform, kWindowsUnicode, kGerman, kFamilyNameId, L"Evil Face Qz"}), false},
      {"a family without a language of another face",
       with({kWindowsPlatform, kWindowsUnicode, kNoLanguage, kFamilyNameId, L"Evil Face Qz"}), false},
      {"a family in another case", with({kWindowsPlatform, kWindowsUnicode, kEnglish, kFamilyNameId, L"FACE"}), false},
      {"a typographic family of another face",
       with({kWindowsPlatform, kWindowsUnicode, kEnglish, kTypographicFamilyId, L"Evil Face Qz"}), false},
      {"a family of weight, width and slope of another face",
       with({kWindowsPlatform, kWindowsUnicode, kEnglish, kWeightWidthSlopeFamilyId, L"Evil Face Qz"}), false},
      {"a full name of another face", with({kWindowsPlatform, kWindowsUnicode, kEnglish, kFullNameId, L"Tahoma"}),
       false},
      {"a full name that adds more than a style",
       with({kWindowsPlatform, kWindowsUnicode, kEnglish, kFullNameId, L"Face Shell Dlg"}), false},
      {"a full name that runs on", with({kWindowsPlatform, kWindowsUnicode, kEnglish, kFullNameId, L"Faces"}), false},
      {"a Macintosh full name of another face",
       with({kMacintoshPlatform, kMacintoshRoman, kNoLanguage, kMacintoshFullNameId, L"Tahoma"}), false},
      {"a family in a code page", with({kWindowsPlatform, kShiftJis, kEnglish, kFamilyNameId, L"Face"}), false},
      {"a Macintosh family beyond ASCII",
       with({kMacintoshPlatform, kMacintoshRoman, kNoLanguage, kFamilyNameId, L"Face\x00E4"}), false},
  };
  for (const auto& [what, names, only_face] : cases) {
    EXPECT_EQ(NamesOnlyFace(ReadTrueTypeNames(FontBytes(MakeNameTable(names))), L"Face"), only_face) << what;
    // The rows that expect true show that the rest of the font file is sound, so a false here
    // comes from the names.
    const Bytes font = WithFontTable(MakeCarriedFontFile(), "name", MakeNameTable(names));
    EXPECT_EQ(IsSoundFontOfFace(font, "Face"), only_face) << what;
  }
}

}  // namespace
