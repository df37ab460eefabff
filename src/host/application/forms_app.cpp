/*
 * Runs the life of the forms application, from command line and profile through shared services to
 * an orderly release, and offers its forms help, navigation, file prompts and font resets.
 * InitInstance parses the options first, since the profile name and the splash depend on them,
 * then calls StartServices and the StartUp hook. ExitInstance releases the shared caches, saves
 * the settings, calls ShutDown, and only then drops the DDE server and OLE. Derived classes change
 * the course through virtual steps such as GetProfileName and BuildFileFilter.
 */
#include "host/application/forms_app.h"

#include <ole2.h>

#include "filling/bars/format_toolbar.h"
#include "filling/bars/frame_widgets.h"
#include "filling/bars/ui_modifiers.h"
#include "filling/printing/print_options.h"
#include "framework/base/handle.h"
#include "framework/base/module.h"
#include "framework/base/text.h"
#include "framework/documents/document.h"
#include "framework/io/path.h"
#include "framework/windows/message_box.h"
#include "host/application/help_topics.h"
#include "host/dialogs/about_dialog.h"
#include "host/dialogs/splash_dialog.h"
#include "links/dde/dde_server.h"
#include "model/attributes/pattern_table.h"
#include "model/document/file/summary_library.h"
#include "model/drawing/pixel_snap.h"
#include "model/drawing/solid_brush.h"
#include "model/fonts/embedded_fonts.h"
#include "model/fonts/font_cache.h"
#include "model/fonts/font_pool.h"
#include "model/fonts/typeface_table.h"
#include "model/images/image_list.h"
#include "model/pages/printer_table.h"
#include "model/system/user_settings.h"
#include "resources/application_ids.h"
#include "resources/command_ids.h"
#include "resources/framework_ids.h"

namespace {

constexpr char kNavigationLibrary[] = "vlweb.dll";
constexpr char kTutorialProfile[] = "vltutor.ini";

}  // namespace

CSheaf95App* GetFormsApp() { return dynamic_cast<CSheaf95App*>(AfxGetApp()); }

CSheaf95App::CSheaf95App() = default;

CSheaf95App::~CSheaf95App() {
  // The program-wide pointer is cleared only if it still refers to this object's server, so that a
  // server set by someone else stays in place.
  if (GetDdeServer() == dde_server_.get()) SetProgramDdeServer(nullptr);
}

const MessageMap& CSheaf95App::GetMessageMap() const {
  static const MessageMap map = CRQVApp::GetMessageMap().With({
      on::Command(ID_APP_ABOUT, &CSheaf95App::OnAppAbout),
      on::Command(ID_FILE_NEW, &CSheaf95App::OnFileNew),
      on::Update(ID_INDICATOR_PAGE, &CSheaf95App::OnUpdatePagePane),
  });
  return map;
}

bool CSheaf95App::InitInstance() {
  SetRegistryKey(LoadText(IDS_REGISTRY_KEY));
  SetAppName(LoadText(IDS_APP_TITLE) + LoadText(IDS_FILLER_NAME_SUFFIX));
  ParseCommandLine();
  // Must precede StartServices, which loads the settings from the profile. The tutorial has a
  // profile of its own and so leaves the user's usual one alone.
  SetProfileName(options_.tutorial ? kTutorialProfile : GetProfileName());

  SPLASHDLG splash;
  if (ShowsSplash() && splash.CreateModeless()) {
    splash.ShowWindow(SW_SHOW);
    // Paints at once, because no message loop is running yet to deliver the paint message.
    splash.UpdateWindow();
  }
  StartServices();
  if (!StartUp()) return false;

  CWnd* main_window = GetMainWnd();
  ApplyMenuModifiers(main_window);
  if (main_window && options_.tutorial) {
    const std::string title = LoadText(IDS_TUTORIAL_TITLE);
    // The message carries a bare pointer to a local string. That works because SendMessage does
    // not return before the window has handled it.
    main_window->SendMessage(RegisterStringMessage(IDS_SET_TITLE_MESSAGE), 0, reinterpret_cast<LPARAM>(title.c_str()));
    main_window->SetWindowText(title);
  }
  return true;
}

void CSheaf95App::StartServices() {
  // SUCCEEDED also accepts S_FALSE, the answer when OLE was already initialized on this thread;
  // that call needs its OleUninitialize too.
  ole_started_ = SUCCEEDED(OleInitialize(nullptr));
  LoadSettings();
  SetHelpFile(GetHelpFilePath());
  LoadSummaryInfoLibrary(GetModuleDirectory());
  GetTypefaceTable();
}

int CSheaf95App::ExitInstance() {
  ReleaseImageFileCache();
  ReleaseFontPool();
  ReleaseFontCache();
  ReleaseTypefaceTable();
  ReleaseInstalledFonts();
  ReleasePrinterTable();
  ReleasePatternTable();
  FreeSolidBrushCache();
  ReleasePixelSnaps();
  ReleaseSummaryInfoLibrary();
  SaveSettings();
  ShutDown();
  SetDdeServer(nullptr, nullptr);
  // Clearing the flag while testing it keeps the calls balanced: OleUninitialize runs once for a
  // successful start and not at all for a failed one.
  if (std::exchange(ole_started_, false)) OleUninitialize();
  return CRQVApp::ExitInstance();
}

void CSheaf95App::SetDdeServer(std::unique_ptr<CDdeServer> server, std::unique_ptr<CDdeAppLink> link) {
  // The old link must leave the old server while both still exist; the assignments below destroy
  // them. Passing two nulls, as ExitInstance does, just takes the server down.
  if (dde_server_ && dde_link_) dde_server_->RemoveTopic(*dde_link_);
  dde_link_ = std::move(link);
  dde_server_ = std::move(server);
  SetProgramDdeServer(dde_server_.get());
}

bool CSheaf95App::DdeRefusesClose(const std::string& document_path, bool forced) {
  // Without a server nothing can object. With one, only StayOpen blocks the close; NoAnswer lets
  // it go on.
  return dde_server_ && dde_server_->NotifyTopics(document_path, forced) == CloseAnswer::StayOpen;
}

void CSheaf95App::LoadSettings() {
  USERSETTINGS& settings = GetUserSettings();
  settings.Load(*this);
  GetFormsFolder() = settings.forms_lib_path;
  GetDataFolder() = settings.form_data_path;
}

void CSheaf95App::SaveSettings() { GetUserSettings().Save(*this); }

void CSheaf95App::ParseCommandLine() {
  options_ = CommandLine::Parse(command_line());
  if (options_.print) GetPrintOptions().use_print_program = false;
}

bool CSheaf95App::ShowsSplash() const {
  // Starts that run on behalf of another program or without a user at the screen show no splash.
  return !(options_.embedding || options_.registering || options_.print || options_.automatic);
}

std::string CSheaf95App::GetProfileName() const { return LoadText(IDS_PROFILE_NAME); }

std::string CSheaf95App::GetHelpFilePath() const { return GetModuleDirectory() + "\\MANUAL.HLP"; }

void CSheaf95App::OnIdle() {
  // It may be floating, outside the main window.
  if (FORMATTOOL* format_bar = GetFormatToolBar()) format_bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
  CRQVApp::OnIdle();
}

void CSheaf95App::WinHelp(ULONG_PTR data, UINT command) {
  // Only HELP_CONTEXT carries a help id to translate; for other commands the data means something
  // else and passes through unchanged.
  CRQVApp::WinHelp(command == HELP_CONTEXT ? MapHelpContext(data) : data, command);
}

void CSheaf95App::NavigateUrl(const std::string& url, CWnd*) {
  // The library is loaded for this one call. A failed load and an absent export both end in the
  // message below.
  const UniqueModule library(LoadLibrary(GetCompanionPath(kNavigationLibrary).c_str()));
  if (const auto navigate =
          library ? FindExport<int(const char*, int, int, int)>(library, "QL_URLNavigate") : nullptr) {
    navigate(url.c_str(), 1, 3, 0);
  } else {
    ShowMessage(FormatText(IDS_LIBRARY_MISSING, {kNavigationLibrary}));
  }
}

void CSheaf95App::ShowHomePage(CWnd* origin) { NavigateUrl(LoadText(IDS_HOME_PAGE_ADDRESS), origin); }

// `file_name` and `folder` are both input and output: they fill the dialog at first and are
// overwritten only when the user confirms. After a cancel they keep their old values and the
// result is false.
bool CSheaf95App::PromptFileName(std::string& file_name, UINT title_id, DWORD flags, bool open, std::string* folder,
                                 FileFilter filter, const std::string& default_extension) {
  CFileDialog dialog{.open = open,
                     .title = LoadText(title_id),
                     .file_name = file_name,
                     .folder = folder ? *folder : std::string(),
                     .default_extension = default_extension,
                     .filters = BuildFileFilter(filter)};
  dialog.flags |= flags;
  // The csv filter replaces those of BuildFileFilter, so it has to be set before the entry for all
  // files is added.
  if (default_extension == "csv") dialog.filters = {{LoadText(IDS_CSV_FILES_FILTER), "*.csv"}};
  dialog.filters.push_back({LoadText(IDS_ALL_FILES_FILTER), "*.*"});

  const std::optional<std::string> chosen = dialog.DoModal();
  if (!chosen) return false;
  file_name = *chosen;
  if (folder) *folder = FolderOf(file_name);
  return true;
}

void CSheaf95App::ResetFontsAndRedrawAll() {
  // The caches are emptied before any view is redrawn; the other way round, the views could draw
  // with the old fonts again.
  GetFontCache().InvalidateAll();
  GetFontPool().ClearSecondList();
  // The toolbar object can exist without a window, and then there is no list to refill.
  if (FORMATTOOL* format_bar = GetFormatToolBar(); format_bar && format_bar->hwnd()) format_bar->RefillFaceList();
  for (const auto& each : templates()) {  // In the browser every form has a template of its own.
    for (CDocument* document : each->documents()) document->UpdateAllViews(nullptr);
  }
}

void CSheaf95App::OnAppAbout() { CAboutDlg().DoModal(); }

void CSheaf95App::OnUpdatePagePane(CCmdUI& pane) {
  // With no document open there is no page to show. The first test also guards the second against
  // a null template.
  if (!GetFirstDocTemplate() || GetFirstDocTemplate()->documents().empty()) pane.Enable(false);
}
