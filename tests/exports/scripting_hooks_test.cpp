/*
 * Checks the scripting functions that the library exports but answers with constants. The first
 * test calls them and compares the answers; the second walks the export table of the loaded
 * library and counts them, so that one which is dropped from the exports is noticed.
 */
#include "model/document/scripting_hooks.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportedScriptingHooks, GiveTheirFixedAnswers) {
  // Pointers are compared with null first, so that all answers fit one list of zeros.
  const int noes[] = {SDKEnhAddRemoveSource(),
                      SDKEnhCheckIfCodeStripped({}),
                      SDKEnhCodeEditorIsOK(),
                      SDKEnhCodeEditorValid(),
                      SDKEnhFormFailure({}, {}, 1, 2, 3, 4, 5, "", ""),
                      SDKEnhGetInFileSaveAs(),
                      SDKEnhGetNumberOfObjects({}, 1),
                      SDKEnhGetObjectInterface({}, 1, 1) != nullptr,
                      SDKEnhGetProtectedCodeObject({}, {}, 1) != nullptr,
                      SDKEnhGetStripSourceFlag(),
                      SDKEnhGetUserCodeObject({}, {}, 1) != nullptr,
                      SDKEnhProjectValid(),
                      SDKEnhValid(),
                      VBExecCustomAutomation(),
                      VBExecInEvent({}),
                      VBExecOnEvent({}, 1, "name", {}, {}, {}, {}, {})};
  for (const int answer : noes) EXPECT_EQ(answer, 0);
  EXPECT_EQ(SDKEnhSaveObject({}, 0, 0), 1);
  EXPECT_EQ(VBExecAppFunctionAllowed({}, 0), 1);
  // These results have their top bit set, so as signed numbers they would not equal the unsigned
  // constants.
  EXPECT_EQ(static_cast<DWORD>(VBExecGetIDsOfNames({}, GUID{}, {}, 0, 0, {})), 0x80020006);
  EXPECT_EQ(static_cast<DWORD>(VBExecInvoke({}, 0, GUID{}, 0, 0, {}, {}, {}, {})), 0x80020003);
}

TEST(ExportedScriptingHooks, AreAllThere) {
  // GetModuleHandle loads nothing, so the library must already be in the process. Its addresses
  // are relative to this base.
  const auto* base = reinterpret_cast<const char*>(GetModuleHandle("NPVELLUM.dll"));
  const auto* headers =
      reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
      base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
  int hooks = 0;
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
    // The table holds the offsets of the names, not the names themselves.
    const std::string name = base + reinterpret_cast<const DWORD*>(base + exports->AddressOfNames)[i];
    // A name counts once, even if it contained both words. Functions exported by number alone are
    // not seen.
    hooks += name.find("SDKEnh") != name.npos || name.find("VBExec") != name.npos;
  }
  EXPECT_EQ(hooks, 48);
}

}  // namespace
