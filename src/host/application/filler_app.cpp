/*
 * Adds to CSheaf95App what the desktop filler needs: an identity for OLE, opening forms and data
 * files, a File menu that fits the active document, and registry entries for the shell. Start-up
 * marks the class identifiers as provided before the base class runs, and shutdown revokes the
 * template server before the base class closes OLE. The Open commands go through PromptAndOpen,
 * which remembers the folder and hands the path to OpenDocumentFile; that in turn tells the main
 * window when a form is ready.
 */
#include "host/application/filler_app.h"

#include <oleauto.h>

#include "filling/document/fill_document.h"
#include "framework/base/module.h"
#include "framework/base/text.h"
#include "framework/documents/frame_window.h"
#include "framework/io/path.h"
#include "framework/io/storage.h"
#include "resources/application_ids.h"
#include "resources/command_ids.h"
#include "resources/framework_ids.h"

namespace {

// Where the File menu has Close or Save Data, and the item after it.
constexpr int kCloseOrSavePosition = 2;
constexpr int kSaveAsPosition = 3;

constexpr CLSID MakeClassId(uint8_t last_byte) {
  return {0x7C1E52A0, 0x93B4, 0x4E6D, {0xA1, 0x58, 0x2F, 0x60, 0xC3, 0x9D, 0x41, last_byte}};
}

bool class_ids_provided = false;

// The text becomes the default value of the key, and RegSetValue creates the key if it does not
// exist yet.
void SetClassKey(const std::string& key, const std::string& value) {
  RegSetValue(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, value.c_str(), value.size());
}

// `lookup` decides how `item` is read: as an index with MF_BYPOSITION, as a command identifier
// with MF_BYCOMMAND.
void ReplaceMenuItem(HMENU menu, UINT item, UINT lookup, UINT command, UINT text_id) {
  ModifyMenu(menu, item, lookup | MF_STRING, command, LoadText(text_id).c_str());
}

bool ActiveDocumentSavesToDataFiles() {
  auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  const auto* document = frame ? dynamic_cast<FILLDOCUMENT*>(frame->GetActiveFrame()->GetActiveDocument()) : nullptr;
  return document && document->HasNoDatabaseAccess();
}

}  // namespace

std::optional<ClassIdentifiers> GetClassIdentifiers() {
  // The order follows the members of ClassIdentifiers: 5 is the document, 6 the application, 7 the
  // field and 8 the form.
  if (class_ids_provided) return ClassIdentifiers{MakeClassId(5), MakeClassId(6), MakeClassId(7), MakeClassId(8)};
  MessageBox(GetDesktopWindow(), LoadText(IDS_NO_CLASS_IDS).c_str(), LoadText(IDS_NO_CLASS_IDS_CAPTION).c_str(), MB_OK);
  return std::nullopt;
}

bool FOLEApp::InitInstance() {
  // Set before the base start-up, so that a step in it that asks for the identifiers gets them and
  // not the message box.
  class_ids_provided = true;
  return CSheaf95App::InitInstance();
}

int FOLEApp::ExitInstance() {
  // Must come first, because the base class calls OleUninitialize.
  template_server_.Revoke();
  return CSheaf95App::ExitInstance();
}

bool FOLEApp::IsAlreadyRunning() const {
  const std::optional<ClassIdentifiers> ids = GetClassIdentifiers();
  ComPtr<IUnknown> running;
  // GetActiveObject finds an instance only if it has registered itself under the application's
  // identifier. Without identifiers the answer is false, after the message.
  return ids && GetActiveObject(ids->application, nullptr, running.put()) == S_OK;
}

const MessageMap& FFillerApp::GetMessageMap() const {
  static const MessageMap map = FOLEApp::GetMessageMap().With({
      on::Command(ID_HOME_PAGE, &FFillerApp::OnHomePage),
      on::Command(ID_FILE_OPEN_DATA, &FFillerApp::OnOpenData),
      on::Update(ID_FILE_OPEN_DATA, &FFillerApp::OnUpdateOpenData),
      on::Command(ID_FILE_OPEN_FORM, &FFillerApp::OnOpenForm),
      on::Command(ID_FILE_OPEN, &FFillerApp::OnOpenForm),
  });
  return map;
}

void FFillerApp::ParseCommandLine() {
  FOLEApp::ParseCommandLine();
  std::string& file = options_.file;
  if (!options_.folder.empty() && !options_.folder.ends_with('\\')) options_.folder += '\\';
  // A data file given alone decides which form to open; a form named on the command line takes
  // precedence.
  if (file.empty() && !options_.data_file.empty()) file = FILLDOCUMENT::GetFormNameOfDataFile(options_.data_file);
  // Only a relative name gets the folder. With the folder C:\FORMS, A.VLM becomes C:\FORMS\A.VLM,
  // while D:\A.VLM has its colon at index 1 and stays as it is, like a name that starts with a
  // backslash.
  if (!file.empty() && file.find(':') != 1 && !file.starts_with('\\')) file.insert(0, options_.folder);
}

std::string FFillerApp::GetProfileName() const { return 'f' + FOLEApp::GetProfileName(); }

std::vector<CFileDialog::Filter> FFillerApp::BuildFileFilter(FileFilter filter) const {
  const CFileDialog::Filter forms{FormatText(IDS_FORM_FILES_FILTER, {kFormExtension}),
                                  std::string("*.") + kFormExtension};
  const CFileDialog::Filter data{LoadText(IDS_DATA_FILES_FILTER), std::string("*.") + kDataExtension};
  if (filter == FileFilter::FormsFirst) return {forms, data};
  return {data, forms};
}

CDocument* FFillerApp::OpenDocumentFile(const std::string& path) {
  const Watched<CDocument> document = FOLEApp::OpenDocumentFile(path);
  const auto* form = dynamic_cast<FILLDOCUMENT*>(document.get());
  // SendMessage returns after the window has handled the command, so that work is done before the
  // caller gets the document.
  if (form && !form->IsDatabaseBusy() && GetMainWnd()) GetMainWnd()->SendMessage(WM_COMMAND, ID_FORM_OPENED);
  return document;
}

void FFillerApp::PromptAndOpen(std::string folder, FileFilter filter, const std::string& default_extension) {
  std::string path;
  if (!PromptFileName(path, IDS_OPEN_FILE_TITLE, OFN_FILEMUSTEXIST, true, &folder, filter, default_extension)) return;
  // The extension of the chosen file, not the command, decides which folder is remembered: a data
  // file picked through Open Form moves the data folder. Cancelling changes neither.
  const bool is_data_file = EqualsNoCase(ExtensionOf(path), std::string(".") + kDataExtension);
  (is_data_file ? GetDataFolder() : GetFormsFolder()) = folder;
  OpenDocumentFile(path);
}

// Open Data is in every File menu, so its update is the moment to fit that menu to the active document.
void FFillerApp::OnUpdateOpenData(CCmdUI& item) {
  item.Enable();
  const HMENU menu = item.menu();
  // An item outside a menu gives 0 here, which matches neither branch below.
  const UINT third = menu ? GetMenuItemID(menu, kCloseOrSavePosition) : 0;
  const bool saves_data = ActiveDocumentSavesToDataFiles();
  // The command at this position records which form the menu is in now, so the items are rewritten
  // only when the kind of active document changes.
  if (saves_data && third == ID_FILE_CLOSE) {
    ReplaceMenuItem(menu, kCloseOrSavePosition, MF_BYPOSITION, ID_FILE_SAVE, IDS_MENU_SAVE_DATA);
    ReplaceMenuItem(menu, kSaveAsPosition, MF_BYPOSITION, ID_FILE_SAVE_AS, IDS_MENU_SAVE_DATA_AS);
    ReplaceMenuItem(menu, ID_EXPORT_CONTENTS, MF_BYCOMMAND, ID_FILE_CLOSE, IDS_MENU_CLOSE);
  } else if (!saves_data && third == ID_FILE_SAVE) {
    // The old Close item has to become Export before Save becomes Close. Otherwise two items would
    // carry ID_FILE_CLOSE and a search by command could hit the wrong one.
    ReplaceMenuItem(menu, ID_FILE_CLOSE, MF_BYCOMMAND, ID_EXPORT_CONTENTS, IDS_MENU_EXPORT_DATA);
    ReplaceMenuItem(menu, ID_FILE_SAVE, MF_BYCOMMAND, ID_FILE_CLOSE, IDS_MENU_CLOSE);
    ModifyMenu(menu, ID_FILE_SAVE_AS, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
  }
}

void FFillerApp::RegisterShellFileTypes() {
  const std::string type =
      ExtractSubString(LoadText(IDR_FORM_TYPE), static_cast<int>(CDocTemplate::DocString::RegFileTypeId));
  const std::string program = '"' + GetModulePath() + '"';
  SetClassKey(type + "\\shell\\print\\command", program + R"( /p "%1")");
  // The shell fills in the file, the printer, its driver and its port, in that order.
  SetClassKey(type + "\\shell\\printto\\command", program + R"( /pt "%1" "%2" "%3" "%4")");
  SetClassKey(type + "\\NotInsertable", "");
  SetClassKey(std::string(".") + kDataExtension, type);
}
