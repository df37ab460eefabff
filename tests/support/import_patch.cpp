/*
 * Redirects a module's calls by changing the pointer in its import address table through which
 * they go. FindSlot locates that pointer, and Exchange swaps it, once to install the replacement
 * and once to put the original back.
 */
#include "support/import_patch.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

template <class T>
T* At(HMODULE module, ULONG_PTR offset) {
  return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

}  // namespace

void** ImportPatch::FindSlot(HMODULE module, std::string_view name) {
  const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
  const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (const auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
    void** slot = At<void*>(module, library->FirstThunk);
    // The two tables run in parallel. The loader has overwritten the one at FirstThunk with
    // addresses, so names are read from the other.
    for (const auto* entry = At<ULONG_PTR>(module, library->OriginalFirstThunk); *entry; ++entry, ++slot) {
      if (!IMAGE_SNAP_BY_ORDINAL(*entry) && name == At<IMAGE_IMPORT_BY_NAME>(module, *entry)->Name) return slot;
    }
  }
  throw std::runtime_error("The module does not import " + std::string(name));
}

void* ImportPatch::Exchange(void* function) {
  DWORD protection = 0;
  // The table may lie in read-only memory.
  VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection);
  void* previous = std::exchange(*slot_, function);
  VirtualProtect(slot_, sizeof *slot_, protection, &protection);
  return previous;
}
