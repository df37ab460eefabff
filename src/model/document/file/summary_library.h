#pragma once

#include <string>

#include "framework/base/handle.h"

struct IStorage;

// The optional library "summinfo.dll", which keeps a form's summary information in an object that only it looks into.
// While it is not loaded every operation does nothing and answers 0 or null.
class CSummaryInfoLibrary {
 public:
  // From that folder only. False when the library is missing or lacks one of its entry points.
  bool Load(const std::string& folder);
  void Unload() { *this = {}; }
  bool IsLoaded() const { return module_ != nullptr; }

  void* CreateInfo() const;
  void ReadInfo(IStorage* storage, void* info) const;
  int WriteInfo(IStorage* storage, void* info) const;
  int DestroyInfo(void* info) const;
  void DoDialog(void* info, bool read_only) const;

 private:
  UniqueModule module_;
  int(__cdecl* create_)(void** info) = nullptr;
  int(__cdecl* read_)(IStorage* storage, void* info) = nullptr;
  int(__cdecl* write_)(IStorage* storage, void* info) = nullptr;
  int(__cdecl* destroy_)(void* info) = nullptr;
  int(__cdecl* do_dialog_)(void* info, int read_only) = nullptr;
};

// The process's library: the application loads it at start-up, from its own folder, and releases it at exit.
bool LoadSummaryInfoLibrary(const std::string& folder);
void ReleaseSummaryInfoLibrary();
CSummaryInfoLibrary* GetSummaryInfoLibrary();  // Null unless it is loaded.
