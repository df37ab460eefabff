// Where the application keeps its settings: an INI file or a registry key.

#include "framework/base/handle.h"
#include "framework/base/module.h"
#include "framework/documents/application.h"
#include "framework/io/path.h"

namespace {

using RegistryKey = UniqueHandle<HKEY, ::RegCloseKey>;

// The value is copied before its type is compared, so after a false result the buffer may hold
// data of another type; callers use it only after true. `size` is the capacity in bytes, and a
// value that does not fit counts as a failure.
bool ReadRegistryValue(const std::string& path, const std::string& name, DWORD type, void* value, DWORD size) {
  HKEY opened = nullptr;
  if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  const RegistryKey key(opened);
  DWORD found = REG_NONE;
  return RegQueryValueEx(key, name.c_str(), nullptr, &found, static_cast<BYTE*>(value), &size) == ERROR_SUCCESS &&
         found == type;
}

}  // namespace

std::string CWinApp::profile_name() const {
  return profile_name_.empty() ? WithoutExtension(FileNameOf(GetModulePath())) + ".INI" : profile_name_;
}

std::string CWinApp::RegistryPath(const std::string& section) const {
  // With registry key `Acme`, profile `Draw.INI` and section `View` this gives
  // `Software\Acme\Draw.INI\View`.
  return "Software\\" + registry_key_ + '\\' + profile_name() + '\\' + section;
}

int CWinApp::GetProfileInt(const std::string& section, const std::string& key, int fallback) const {
  if (registry_key_.empty())
    return GetPrivateProfileInt(section.c_str(), key.c_str(), fallback, profile_name().c_str());
  int value = 0;
  return ReadRegistryValue(RegistryPath(section), key, REG_DWORD, &value, sizeof value) ? value : fallback;
}

std::string CWinApp::GetProfileString(const std::string& section, const std::string& key) const {
  // The registry may hold a string without its closing zero, so that read is offered 4095 of the
  // 4096 bytes and the last one stays zero.
  char value[4096] = {};
  if (registry_key_.empty()) {
    GetPrivateProfileString(section.c_str(), key.c_str(), "", value, sizeof value, profile_name().c_str());
  } else if (!ReadRegistryValue(RegistryPath(section), key, REG_SZ, value, sizeof value - 1)) {
    return {};
  }
  return value;
}

void CWinApp::WriteProfileInt(const std::string& section, const std::string& key, int value) const {
  HKEY created = nullptr;
  if (registry_key_.empty()) {
    WritePrivateProfileString(section.c_str(), key.c_str(), std::to_string(value).c_str(), profile_name().c_str());
  } else if (RegCreateKey(HKEY_CURRENT_USER, RegistryPath(section).c_str(), &created) == ERROR_SUCCESS) {
    // The temporary RegistryKey lives until the end of this statement, so the key is closed only
    // after the value is written.
    RegSetValueEx(RegistryKey(created), key.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  }
}
