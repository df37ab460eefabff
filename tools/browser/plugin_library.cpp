#include "browser/plugin_library.h"

#include <cstdlib>
#include <stdexcept>

namespace {

PlugInPage& PageOf(NPP instance) { return *static_cast<PlugInPage*>(instance->ndata); }

}  // namespace

PlugInLibrary::PlugInLibrary(uint16_t browser_version, const std::string& path) : module_(LoadLibrary(path.c_str())) {
  if (!module_) throw std::runtime_error("NPVELLUM.dll cannot be loaded.");

  browser_.size = sizeof browser_;
  browser_.version = browser_version;
  browser_.memalloc = [](uint32_t size) { return std::malloc(size); };
  browser_.memfree = [](void* block) { std::free(block); };
  browser_.getJavaEnv = []() -> void* { return nullptr; };
  browser_.uagent = [](NPP instance) { return PageOf(instance).UserAgent(); };
  browser_.geturl = [](NPP instance, const char* url, const char* target) {
    return PageOf(instance).GetUrl(url, target);
  };
  browser_.posturlnotify = [](NPP instance, const char* url, const char* target, uint32_t length, const char* buffer,
                              NPBool, void* notify_data) {
    return PageOf(instance).PostUrl(url, target, {buffer, length}, notify_data);
  };
  plugin_.size = sizeof plugin_;

  const auto get_entry_points = FindExport<decltype(NP_GetEntryPoints)>(module_, "NP_GetEntryPoints");
  const auto initialize = FindExport<decltype(NP_Initialize)>(module_, "NP_Initialize");
  if (!get_entry_points || !initialize || get_entry_points(&plugin_) != NPERR_NO_ERROR ||
      initialize(&browser_) != NPERR_NO_ERROR) {
    throw std::runtime_error("NPVELLUM.dll does not start.");
  }
}

PlugInLibrary::~PlugInLibrary() { FindExport<decltype(NP_Shutdown)>(module_, "NP_Shutdown")(); }
