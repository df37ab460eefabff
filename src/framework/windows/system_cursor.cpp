#include "framework/windows/system_cursor.h"

#include <map>

HCURSOR SystemCursor(const char* id) {
  static std::map<const char*, HCURSOR> loaded;
  const auto [entry, is_new] = loaded.try_emplace(id);
  if (is_new || !entry->second) entry->second = LoadCursor(nullptr, id);
  return entry->second;
}
