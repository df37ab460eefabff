/*
 * Binds a DLL at run time and forwards calls to its five entry points. Loading is all or nothing,
 * so a non-null module means that every pointer is set, and the forwarding methods test only that.
 * The process holds at most one shared instance, whose pointer is valid until the next load or
 * release.
 */
#include "model/document/file/summary_library.h"

#include <memory>
#include <type_traits>

namespace {

constexpr char kFileName[] = "summinfo.dll";

CSummaryInfoLibrary* process_library = nullptr;

}  // namespace

bool CSummaryInfoLibrary::Load(const std::string& folder) {
  Unload();
  module_.reset(LoadLibrary((folder + '\\' + kFileName).c_str()));
  const auto find = [&](auto& entry, const char* name) {
    entry = FindExport<std::remove_reference_t<decltype(*entry)>>(module_, name);
    return entry != nullptr;
  };
  const bool complete = module_ && find(do_dialog_, "SummaryInfoDoDialog") && find(read_, "SummaryInfoReadInfo") &&
                        find(write_, "SummaryInfoWriteInfo") && find(create_, "SummaryInfoCreateInfo") &&
                        find(destroy_, "SummaryInfoDestroyInfo");
  // Clears the module together with any pointers already found.
  if (!complete) Unload();
  return complete;
}

void* CSummaryInfoLibrary::CreateInfo() const {
  void* info = nullptr;
  if (IsLoaded()) create_(&info);
  return info;
}

void CSummaryInfoLibrary::ReadInfo(IStorage* storage, void* info) const {
  if (IsLoaded()) read_(storage, info);
}

int CSummaryInfoLibrary::WriteInfo(IStorage* storage, void* info) const {
  return IsLoaded() ? write_(storage, info) : 0;
}

// An object must be destroyed while the library is still loaded; afterwards this does nothing.
int CSummaryInfoLibrary::DestroyInfo(void* info) const { return IsLoaded() ? destroy_(info) : 0; }

void CSummaryInfoLibrary::DoDialog(void* info, bool read_only) const {
  if (IsLoaded()) do_dialog_(info, read_only);
}

bool LoadSummaryInfoLibrary(const std::string& folder) {
  ReleaseSummaryInfoLibrary();
  auto library = std::make_unique<CSummaryInfoLibrary>();
  // Ownership passes on only after success. The previous library is already gone, so a failed load
  // leaves none.
  if (library->Load(folder)) process_library = library.release();
  return process_library != nullptr;
}

void ReleaseSummaryInfoLibrary() { delete std::exchange(process_library, nullptr); }

CSummaryInfoLibrary* GetSummaryInfoLibrary() { return process_library; }
