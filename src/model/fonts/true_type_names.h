#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/fonts/font_bytes.h"

// The platforms of a font's names, and the ids of the names that Windows lists a font under or describes it with.
enum class NamePlatform : uint16_t { Unicode = 0, Macintosh = 1, Windows = 3 };
enum class NameId : uint16_t {
  Family = 1,
  Style = 2,
  FullName = 4,
  TypographicFamily = 16,
  MacintoshFullName = 18,
  WeightWidthSlopeFamily = 21,
};

// One name of a font's naming table.
struct TrueTypeName {
  NamePlatform platform;
  uint16_t encoding;
  uint16_t language;
  NameId id;
  std::optional<std::wstring> text;  // None when this reader does not decode the name's encoding.
};

// The names of a naming table, in file order. Throws `DamagedFont` when the table or one of its names reaches past the
// table's end, or a name in 16-bit units has an odd length.
std::vector<TrueTypeName> ReadTrueTypeNames(const FontBytes& table);

// Windows lists a font under its family names (and, for a font without one in the user's language, under those of
// the other platforms) and matches its full names as faces too. True when each of them, on every platform and in
// every language, is `face`; a full name may add the font's style ("Bold Italic"), and nothing else.
bool NamesOnlyFace(const std::vector<TrueTypeName>& names, std::wstring_view face);
