#include "model/fonts/true_type_names.h"

#include <algorithm>
#include <array>

namespace {

// The naming table: format, count and the offset of its strings, then per name its platform, encoding, language,
// name id, length and offset among the strings. Format 1 adds a count of language tags and their lengths and offsets.
constexpr uint16_t kPlainFormat = 0;
constexpr uint16_t kTaggedFormat = 1;
constexpr size_t kNameCountAt = 2;
constexpr size_t kStringsOffsetAt = 4;
constexpr size_t kNamesAt = 6;
constexpr size_t kNameEntrySize = 12;
constexpr size_t kEncodingAt = 2;
constexpr size_t kLanguageAt = 4;
constexpr size_t kNameIdAt = 6;
constexpr size_t kNameLengthAt = 8;
constexpr size_t kNameOffsetAt = 10;
constexpr size_t kLanguageTagSize = 4;

// The encodings whose names are in UTF-16: all of the Unicode platform's, and the Windows platform's symbols, basic
// plane and full repertoire. Windows' other encodings are legacy code pages, the Macintosh platform's are its scripts.
constexpr std::array<uint16_t, 3> kWindowsUtf16Encodings = {0, 1, 10};
constexpr uint16_t kMacintoshRoman = 0;
constexpr uint8_t kLastAscii = 0x7F;

bool IsUtf16(uint16_t platform, uint16_t encoding) {
  return platform == uint16_t(NamePlatform::Unicode) ||
         (platform == uint16_t(NamePlatform::Windows) && std::ranges::count(kWindowsUtf16Encodings, encoding) > 0);
}

std::optional<std::wstring> Decode(const FontBytes& text, uint16_t platform, uint16_t encoding) {
  std::wstring decoded;
  if (IsUtf16(platform, encoding)) {
    Require(text.size() % 2 == 0);
    for (uint64_t at = 0; at < text.size(); at += 2) decoded.push_back(static_cast<wchar_t>(text.U16(at)));
    return decoded;
  }
  // Macintosh Roman is ASCII below 128; a name with letters above is not decoded, and so names no face of ours.
  if (platform != uint16_t(NamePlatform::Macintosh) || encoding != kMacintoshRoman) return std::nullopt;
  for (uint64_t at = 0; at < text.size(); ++at) {
    if (text.U8(at) > kLastAscii) return std::nullopt;
    decoded.push_back(static_cast<wchar_t>(text.U8(at)));
  }
  return decoded;
}

// The words that fonts put after their family in a full name.
constexpr std::array<std::wstring_view, 34> kStyleWords = {
    L"Regular",   L"Normal",   L"Book",      L"Roman",     L"Plain",      L"Upright",    L"Bold",
    L"Italic",    L"Oblique",  L"Slanted",   L"Inclined",  L"Thin",       L"Hairline",   L"Light",
    L"Medium",    L"Heavy",    L"Black",     L"Extra",     L"Ultra",      L"Semi",       L"Demi",
    L"Semibold",  L"Demibold", L"Extrabold", L"Ultrabold", L"Extralight", L"Ultralight", L"Semilight",
    L"Condensed", L"Expanded", L"Narrow",    L"Wide",      L"Extended",   L"Compressed"};

// Style words are ASCII, and fonts capitalise them as they like.
wchar_t ToLowerAscii(wchar_t letter) { return letter >= L'A' && letter <= L'Z' ? letter - L'A' + L'a' : letter; }

bool IsStyleWord(std::wstring_view word) {
  return std::ranges::any_of(kStyleWords, [&](std::wstring_view style) {
    return std::ranges::equal(word, style, [](wchar_t a, wchar_t b) { return ToLowerAscii(a) == ToLowerAscii(b); });
  });
}

// Words of style only, each after one space.
bool IsStyle(std::wstring_view text) {
  while (!text.empty()) {
    if (text.front() != L' ') return false;
    text.remove_prefix(1);
    const std::wstring_view word = text.substr(0, text.find(L' '));
    if (!IsStyleWord(word)) return false;
    text.remove_prefix(word.size());
  }
  return true;
}

}  // namespace

std::vector<TrueTypeName> ReadTrueTypeNames(const FontBytes& table) {
  const uint16_t format = table.U16(0);
  Require(format == kPlainFormat || format == kTaggedFormat);
  const uint16_t name_count = table.U16(kNameCountAt);
  const FontBytes strings = table.From(table.U16(kStringsOffsetAt));
  std::vector<TrueTypeName> names;
  for (uint16_t name = 0; name < name_count; ++name) {
    const uint64_t entry = kNamesAt + uint64_t{name} * kNameEntrySize;
    const uint16_t platform = table.U16(entry);
    const uint16_t encoding = table.U16(entry + kEncodingAt);
    const FontBytes text = strings.Part(table.U16(entry + kNameOffsetAt), table.U16(entry + kNameLengthAt));
    names.push_back({NamePlatform(platform), encoding, table.U16(entry + kLanguageAt),
                     NameId(table.U16(entry + kNameIdAt)), Decode(text, platform, encoding)});
  }
  if (format == kTaggedFormat) {
    const uint64_t tags_at = kNamesAt + uint64_t{name_count} * kNameEntrySize;
    const uint16_t tag_count = table.U16(tags_at);
    for (uint16_t tag = 0; tag < tag_count; ++tag) {
      const uint64_t entry = tags_at + 2 + uint64_t{tag} * kLanguageTagSize;
      strings.Part(table.U16(entry + 2), table.U16(entry));
    }
  }
  return names;
}

bool NamesOnlyFace(const std::vector<TrueTypeName>& names, std::wstring_view face) {
  return std::ranges::all_of(names, [&](const TrueTypeName& name) {
    switch (name.id) {
      case NameId::Family:
      case NameId::TypographicFamily:
      case NameId::WeightWidthSlopeFamily:
        return name.text == face;
      case NameId::FullName:
      case NameId::MacintoshFullName:
        return name.text && name.text->starts_with(face) && IsStyle(std::wstring_view(*name.text).substr(face.size()));
      default:
        return true;
    }
  });
}
