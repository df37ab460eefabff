#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/io/file.h"

// The family names under which Windows lists a TrueType file: those that its naming table gives for the Windows
// platform, in file order. Nothing when the bytes are no TrueType file, or when its table directory, one of its
// tables or one of its names reaches past the end of the bytes.
std::optional<std::vector<std::wstring>> ReadTrueTypeFamilyNames(ByteSpan file);
