#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// A font as a device enumerates it.
struct DeviceFont {
  LOGFONTA description;
  TEXTMETRICA metrics;
};

// The first font of the family with that name.
std::optional<DeviceFont> FindFontFamily(HDC dc, const std::string& name);
// One font of every family.
std::vector<DeviceFont> ListFontFamilies(HDC dc);
