#pragma once

#include <windows.h>

#include <string_view>

// For as long as it lives, a module's calls of one system function go to another function. Other modules, the system's
// own among them, go on calling the real one.
class ImportPatch {
 public:
  // `replacement` has the function's signature. Throws when the module does not import the function.
  template <class Function>
  ImportPatch(HMODULE module, std::string_view name, Function* replacement)
      : slot_(FindSlot(module, name)), original_(Exchange(reinterpret_cast<void*>(replacement))) {}
  ~ImportPatch() { Exchange(original_); }
  ImportPatch(const ImportPatch&) = delete;
  ImportPatch& operator=(const ImportPatch&) = delete;

 private:
  static void** FindSlot(HMODULE module, std::string_view name);
  void* Exchange(void* function);

  void** slot_;
  void* original_;
};
