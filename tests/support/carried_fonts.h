#pragma once

#include <string>
#include <string_view>

#include "framework/io/file.h"

// The family that `MakeCarriedFontFile` names: one that is not installed.
inline constexpr char kCarriedFace[] = "Vellumtest Mono";
// The face whose file `MakeCarriedFontFile` copies under another name.
inline constexpr char kCarriedFaceTwin[] = "Liberation Mono";

// The TrueType file of `kCarriedFaceTwin`, with each of its names changed to `family`, whose first ten letters take
// the place of "Liberation".
Bytes MakeCarriedFontFile(std::string_view family = kCarriedFace);

inline constexpr uint8_t kEndOfFontList[] = {0xFF};

// An "EmbeddedFontStream" whose first font states `face` and carries `file`, to be installed visibly; `rest` follows
// that font's group.
Bytes CarriedFontStream(const std::string& face, Bytes file, ByteSpan rest = kEndOfFontList);

// The font files that carried fonts have left beside the running program.
size_t CountCarriedFontFiles();
