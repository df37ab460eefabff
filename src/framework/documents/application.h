#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/commands/command_target.h"
#include "framework/documents/document_template.h"
#include "framework/printing/printer_settings.h"
#include "framework/windows/window.h"

// The one application object of the module: its names, its profile, its document templates and its main window.
// Constructing it touches nothing outside itself; the work begins with `InitInstance`.
class CWinApp : public CCmdTarget {
 public:
  CWinApp();
  ~CWinApp() override;

  virtual bool InitInstance() { return true; }
  virtual int ExitInstance();

  // For a program that owns its message loop: brings command states up to date and gives the documents their idle call.
  virtual void OnIdle();

  CWnd* GetMainWnd() const { return main_window_; }
  void SetMainWnd(CWnd* window) { main_window_ = window; }

  std::string GetAppName() const;  // The caption of message boxes.
  void SetAppName(std::string name) { app_name_ = std::move(name); }
  const std::string& command_line() const { return command_line_; }
  void SetCommandLine(std::string command_line) { command_line_ = std::move(command_line); }

  // The profile is an INI file, named after the module unless set otherwise; once a registry key is set, it is the key
  // of the profile's name below that one.
  std::string profile_name() const;
  void SetProfileName(std::string name) { profile_name_ = std::move(name); }
  void SetRegistryKey(std::string company) { registry_key_ = std::move(company); }
  int GetProfileInt(const std::string& section, const std::string& key, int fallback) const;
  std::string GetProfileString(const std::string& section, const std::string& key) const;
  void WriteProfileInt(const std::string& section, const std::string& key, int value) const;

  void SetHelpFile(std::string path) { help_file_ = std::move(path); }
  virtual void WinHelp(ULONG_PTR data, UINT command = HELP_CONTEXT);

  // The handlers of the help commands, for the message maps of frames and documents.
  void OnHelp();
  void OnHelpIndex() { WinHelp(0, HELP_INDEX); }
  void OnHelpUsing() { WinHelp(0, HELP_HELPONHELP); }

  const std::vector<std::unique_ptr<CDocTemplate>>& templates() const { return templates_; }
  // The template of forms; null before there is one.
  CDocTemplate* GetFirstDocTemplate() const { return templates_.empty() ? nullptr : templates_.front().get(); }
  CDocTemplate& AddDocTemplate(std::unique_ptr<CDocTemplate> document_template);
  void RemoveUnusedTemplates();  // Those that have no document.

  // Shows the document of that path if it is open, else opens it with the template of its extension, else the first.
  virtual CDocument* OpenDocumentFile(const std::string& path);
  bool SaveAllModified();
  void CloseAllDocuments();
  void HideApplication();

  // The printer that the next job goes to. There is none until the default one is loaded or the user chooses one.
  PrinterSettings& printer() { return printer_; }

  // Most recent first.
  const std::vector<std::string>& recent_files() const { return recent_files_; }
  void AddToRecentFileList(const std::string& path);

  // Asks for a file name to save a document of that template under.
  bool DoPromptFileName(std::string& path, UINT title_id, const CDocTemplate* document_template);

 protected:
  const MessageMap& GetMessageMap() const override;
  void OnFileNew();

 private:
  std::string RegistryPath(const std::string& section) const;
  void OnAppExit();

  Watched<CWnd> main_window_;
  std::vector<std::unique_ptr<CDocTemplate>> templates_;
  std::vector<std::string> recent_files_;
  PrinterSettings printer_;
  std::string app_name_;
  std::string command_line_;
  std::string profile_name_;
  std::string registry_key_;
  std::string help_file_;
};

// Each is null when there is none.
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// The application's name, also without an application object.
std::string AfxGetAppName();
