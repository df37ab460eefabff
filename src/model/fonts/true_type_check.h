#pragma once

#include <string>
#include <vector>

#include "framework/io/file.h"

// Whether the system may be given the file as a font: the system's font code trusts what it reads, so each table that
// it reads must be there, inside the file and sound in its own structure, and their counts, offsets and formats must
// agree with each other.
bool IsSoundTrueTypeFile(ByteSpan file);

// Whether the file is a sound TrueType file that Windows lists under `face` alone, and matches under no other face
// but the face with a style added ("Face Bold").
bool IsSoundFontOfFace(ByteSpan file, const std::string& face);
// The full names of a sound TrueType file, under which Windows matches it as well; none for another file.
std::vector<std::string> ReadFullNames(ByteSpan file);
