/*
 * Drives the plug-in library through its exports and function table as a browser would, and checks
 * attaching, unloading, error codes, printing, its file's resources and where it loads other
 * libraries from. The fixture shares a loaded library and a test browser built on it, so a test
 * that replaces them releases the browser before the library. Some tests then ask Windows whether
 * the module is still loaded, which shows references that are left over. The last test runs a copy
 * of the library from a folder of its own, to tell that folder apart from the current one.
 */
#include <windows.h>

#include <commctrl.h>

#include "framework/base/module.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "model/objects/buttons/actions/send_actions.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"

namespace {

class PlugInEntry : public BrowserTest {
 protected:
  // Looked up afresh on each call, because the table belongs to library_ and goes with it when a
  // test resets that.
  const NPPluginFuncs& plugin() const { return library_->functions(); }
};

LONG_PTR ProcedureOf(HWND window) { return GetWindowLongPtr(window, GWLP_WNDPROC); }

// A module handle is the address at which the image is loaded, so an offset taken from the headers
// and added to it points at the data itself. The pointer lasts as long as the module stays loaded.
template <class T>
const T* At(HMODULE module, DWORD offset) {
  return reinterpret_cast<const T*>(reinterpret_cast<const char*>(module) + offset);
}

TEST_F(PlugInEntry, AttachesDetachesUnloadsAndDoesItAllAgain) {
  for (int round = 0; round < 2; ++round) {
    browser_->CreateInstance();
    const HWND window = browser_->plugin_window();
    // Subclassing one window leaves its class's procedure alone, so that serves as the value the
    // window must return to.
    const LONG_PTR browsers_own = GetClassLongPtr(window, GCLP_WNDPROC);
    EXPECT_NE(ProcedureOf(window), browsers_own);
    EXPECT_EQ(plugin().destroy(browser_->instance(), nullptr), NPERR_NO_ERROR);
    EXPECT_EQ(browser_->instance()->pdata, nullptr);
    EXPECT_EQ(ProcedureOf(window), browsers_own);

    browser_.reset();
    library_.reset();
    EXPECT_EQ(GetModuleHandle("NPVELLUM.dll"), nullptr);
    Restart();
  }
}

TEST_F(PlugInEntry, StaysLoadedForAWindowThatTheBrowserHasSubclassedAfterIt) {
  browser_->CreateInstance();
  const HWND window = browser_->plugin_window();
  const SUBCLASSPROC pass_on = [](HWND target, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR)
                                   CALLBACK { return DefSubclassProc(target, message, wparam, lparam); };
  // The common controls now keep the plug-in's procedure as the one to call next. If the library
  // were unloaded on destroy, the window's next message would jump into freed memory.
  ASSERT_TRUE(SetWindowSubclass(window, pass_on, 0, 0));
  EXPECT_EQ(plugin().destroy(browser_->instance(), nullptr), NPERR_NO_ERROR);

  const HMODULE module = library_->module();
  FindExport<decltype(NP_Shutdown)>(module, "NP_Shutdown")();
  browser_.reset();
  library_.reset();
  ASSERT_EQ(GetModuleHandle("NPVELLUM.dll"), module);
  // Gives up the one reference that kept the module; the null handle afterwards shows there was no
  // other.
  FreeLibrary(module);
  EXPECT_EQ(GetModuleHandle("NPVELLUM.dll"), nullptr);
}

// In the plug-in interface 1 is the generic error, 2 an invalid instance and 3 an invalid function
// table. An instance whose pdata is still null gets 1 from setwindow, a null instance 2.
TEST_F(PlugInEntry, AnswersMisuseWithTheInterfacesCodes) {
  EXPECT_EQ(FindExport<decltype(NP_GetEntryPoints)>(library_->module(), "NP_GetEntryPoints")(nullptr), 3);
  EXPECT_EQ(FindExport<decltype(NP_Initialize)>(library_->module(), "NP_Initialize")(nullptr), 3);
  EXPECT_EQ(plugin().version, 9);
  EXPECT_NE(plugin().urlnotify, nullptr);

  NPP_t instance{};
  NPWindow no_window{};
  EXPECT_EQ(plugin().newp(nullptr, nullptr, NP_EMBED, 0, nullptr, nullptr, nullptr), 2);
  EXPECT_EQ(plugin().destroy(nullptr, nullptr), 2);
  EXPECT_EQ(plugin().setwindow(&instance, nullptr), 1);
  EXPECT_EQ(plugin().setwindow(nullptr, &no_window), 2);
  EXPECT_EQ(plugin().setwindow(&instance, &no_window), 1);
  EXPECT_EQ(plugin().writeready(&instance, nullptr), 0x0FFFFFFF);
  EXPECT_EQ(plugin().write(&instance, nullptr, 0, 123, nullptr), 123);

  ASSERT_EQ(plugin().newp(nullptr, &instance, NP_EMBED, 0, nullptr, nullptr, nullptr), 0);
  plugin().asfile(&instance, nullptr, "C:\\too early.vlm");  // Not even tried, so there is no message.
  NPWindow dead_window{};
  dead_window.window = reinterpret_cast<HWND>(0x7FF0);
  ExpectMessage("SubclassWindow Failed");
  EXPECT_EQ(plugin().setwindow(&instance, &dead_window), 1);
  EXPECT_EQ(plugin().destroy(&instance, nullptr), 0);

  library_->browser_functions().memalloc = [](uint32_t) -> void* { return nullptr; };
  EXPECT_EQ(plugin().newp(nullptr, &instance, NP_EMBED, 0, nullptr, nullptr, nullptr), NPERR_OUT_OF_MEMORY_ERROR);
  EXPECT_THROW(PlugInLibrary(0x0100), std::runtime_error);
}

TEST_F(PlugInEntry, LeavesPrintingToItsOwnCommands) {
  browser_->CreateInstance();
  NPPrint request{};
  request.mode = NP_FULL;
  // Set beforehand so that the check below proves the plug-in cleared it, which tells the browser
  // to print the page itself.
  request.print.fullPrint.pluginPrinted = TRUE;
  ExpectMessage("Forms should be printed through the plugin interface");
  plugin().print(browser_->instance(), &request);
  EXPECT_FALSE(request.print.fullPrint.pluginPrinted);

  const Picture paper({40, 40});
  request.mode = NP_EMBED;
  request.print.embedPrint = {{nullptr, 10, 10, 20, 20, {}, 0}, paper.dc()};
  ExpectMessage("Forms should be printed");
  plugin().print(browser_->instance(), &request);
  // A frame one pixel wide around 20 by 20 pixels: 20 * 20 - 18 * 18 = 76, which is 4 * 19.
  EXPECT_EQ(paper.Count(RGB(128, 128, 128), {0, 0, 40, 40}), 4 * 19);
}

TEST_F(PlugInEntry, RegistersItsContentTypeAndNeedsOnlyTheSystem) {
  const HMODULE module = library_->module();
  char path[MAX_PATH];
  GetModuleFileName(module, path, MAX_PATH);
  std::vector<char> version(GetFileVersionInfoSize(path, nullptr));
  ASSERT_TRUE(GetFileVersionInfo(path, 0, version.size(), version.data()));
  void* type = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValue(version.data(), "\\StringFileInfo\\040904E4\\MIMEType", &type, &length));
  EXPECT_STREQ(static_cast<char*>(type), "application/x-Vellumcraft");

  const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
  const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  std::vector<std::string> libraries;
  for (auto* import = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); import->Name; ++import) {
    libraries.push_back(ToLower(At<char>(module, import->Name)));
  }
  EXPECT_THAT(libraries, testing::IsSubsetOf({"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",
                                              "kernel32.dll", "msvcrt.dll", "ole32.dll", "oleaut32.dll", "oledlg.dll",
                                              "shell32.dll", "user32.dll", "winspool.drv"}));
}

// A browser's current folder may be that of a downloaded page, where anybody may have left a library.
TEST_F(PlugInEntry, LoadsLibrariesFromItsOwnFolderOrTheSystemsButNeverFromThePages) {
  const TemporaryFolder page;
  const TemporaryFolder installed;
  const std::string built = GetModuleDirectory();
  const std::string summary_library = built + "\\peers\\summary_complete\\summinfo.dll";
  ASSERT_TRUE(CopyFile(summary_library.c_str(), (page / "summinfo.dll").c_str(), FALSE));
  ASSERT_TRUE(CopyFile((built + "\\peers\\mail_library.dll").c_str(), (page / "mail_library.dll").c_str(), FALSE));
  ASSERT_TRUE(CopyFile((built + "\\NPVELLUM.dll").c_str(), (installed / "NPVELLUM.dll").c_str(), FALSE));
  // A bare file name, so that finding the library depends on the folders searched.
  WritePrivateProfileString("mail", "MAPIDLLNAME32", "mail_library.dll", "NPVELLUM.INI");

  char current[MAX_PATH] = "";
  GetCurrentDirectory(MAX_PATH, current);
  const auto start = [&] {
    browser_.reset();
    library_.reset();
    library_ = std::make_unique<PlugInLibrary>(kPlugInInterfaceVersion, installed / "NPVELLUM.dll");
    browser_ = std::make_unique<TestBrowser>(*library_);
  };
  // Declared after the folders, so it runs before their destructors even when an assertion returns
  // early. Windows will not delete a loaded library or remove the current directory.
  const ScopeExit stop([&] {
    browser_.reset();
    library_.reset();
    SetCurrentDirectory(current);
  });
  SetCurrentDirectory(page.path().c_str());
  start();
  EXPECT_EQ(GetModuleHandle("summinfo.dll"), nullptr);

  FormBuilder form;
  form.Button("Mail", {0, 0, 1440, 720}).Action(std::make_unique<EMAIL_ACTION>("Sales", "SMTP:sales@example.com"));
  form.Save(page / "order.vlm");
  ASSERT_TRUE(browser_->Open(page / "order.vlm"));
  ExpectMessage("Unable to load mail system support.");
  browser_->ClickPage({720, 360});

  // Now a copy lies beside the plug-in as well as in the current folder; the path below shows
  // which one was loaded.
  ASSERT_TRUE(CopyFile(summary_library.c_str(), (installed / "summinfo.dll").c_str(), FALSE));
  start();
  char loaded[MAX_PATH] = "";
  GetModuleFileName(GetModuleHandle("summinfo.dll"), loaded, MAX_PATH);
  EXPECT_EQ(ToLower(loaded), ToLower(installed / "summinfo.dll"));
}

}  // namespace
