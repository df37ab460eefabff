/*
 * Collects a device's fonts through the GDI enumeration: a given family name stops it at the first
 * font, a null one lets it run through one font per family.
 */
#include "model/fonts/font_families.h"

#include "framework/base/library_call.h"

namespace {

struct Search {
  bool first_only;
  std::vector<DeviceFont> found = {};
};

int CALLBACK CollectFont(const LOGFONTA* description, const TEXTMETRICA* metrics, DWORD, LPARAM parameter) {
  Search& search = *reinterpret_cast<Search*>(parameter);
  const auto collect = [&] {
    search.found.push_back({*description, *metrics});
    // GDI goes on while the callback returns nonzero, so with `first_only` the false result ends
    // the enumeration after one font.
    return !search.first_only;
  };
  return GuardedCall(collect, false);
}

std::vector<DeviceFont> Enumerate(HDC dc, const char* family) {
  Search search{family != nullptr};
  EnumFontFamiliesA(dc, family, CollectFont, reinterpret_cast<LPARAM>(&search));
  return std::move(search.found);
}

}  // namespace

std::optional<DeviceFont> FindFontFamily(HDC dc, const std::string& name) {
  if (name.empty()) return std::nullopt;
  const std::vector<DeviceFont> fonts = Enumerate(dc, name.c_str());
  return fonts.empty() ? std::nullopt : std::optional(fonts.front());
}

std::vector<DeviceFont> ListFontFamilies(HDC dc) { return Enumerate(dc, nullptr); }
