#pragma once

#include <string>

#include "framework/base/handle.h"
#include "host/plugin/plugin_interface.h"

// What the plug-in may ask of the page that shows one of its instances.
class PlugInPage {
 public:
  virtual const char* UserAgent() = 0;
  virtual NPError GetUrl(const std::string& url, const std::string& target) = 0;
  // The plug-in hears through its notify function how the post ended, with `notify_data`.
  virtual NPError PostUrl(const std::string& url, const std::string& target, const std::string& data,
                          void* notify_data) = 0;

 protected:
  ~PlugInPage() = default;
};

// The plug-in as a browser holds it: loaded, and known only through its three exports. The `ndata` of every instance
// must be its `PlugInPage`.
class PlugInLibrary {
 public:
  // Loads the library, by default from the program's folder. Throws `std::runtime_error`.
  explicit PlugInLibrary(uint16_t browser_version = kPlugInInterfaceVersion, const std::string& path = "NPVELLUM.dll");
  ~PlugInLibrary();
  PlugInLibrary(const PlugInLibrary&) = delete;
  PlugInLibrary& operator=(const PlugInLibrary&) = delete;

  HMODULE module() const { return module_; }
  const NPPluginFuncs& functions() const { return plugin_; }
  NPNetscapeFuncs& browser_functions() { return browser_; }

 private:
  UniqueModule module_;
  NPNetscapeFuncs browser_{};
  NPPluginFuncs plugin_{};
};
