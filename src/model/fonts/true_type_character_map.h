#pragma once

#include "model/fonts/font_bytes.h"

// The character map: it has a subtable for Windows, and each of its subtables is of a format that is read here in
// full (byte, segment, trimmed and group maps), with every segment, range and group inside it and in order. Throws
// `DamagedFont`.
void CheckCharacterMap(const FontBytes& map);
