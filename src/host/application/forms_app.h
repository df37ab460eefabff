#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/documents/application.h"
#include "framework/windows/file_dialog.h"
#include "model/system/application_services.h"
#include "model/system/command_line.h"

class CDdeAppLink;
class CDdeServer;

// The application of a library whose windows live inside another program's.
class CRQVApp : public CWinApp {
 public:
  // Deletes the templates of the forms that have closed; each form in the browser brings its own. One that arrived
  // while the user was asked about the others keeps it.
  void ReleaseGlobals() { RemoveUnusedTemplates(); }
};

// The forms application: settings, help, the printer, the file dialog and the objects that all forms share.
class CSheaf95App : public CRQVApp, public ApplicationServices {
 public:
  CSheaf95App();
  ~CSheaf95App() override;

  bool InitInstance() override;  // The desktop start-up.
  int ExitInstance() override;
  void OnIdle() override;
  void WinHelp(ULONG_PTR data, UINT command = HELP_CONTEXT) override;

  // ApplicationServices:
  bool IsStandAloneApplication() const override { return true; }
  const CommandLine& options() const override { return options_; }
  void NavigateUrl(const std::string& url, CWnd* origin) override;
  void SetHelpContext(UINT /*id*/, UINT /*kind*/) override {}  // Nothing listens.
  bool PromptFileName(std::string& file_name, UINT title_id, DWORD flags, bool open, std::string* folder = nullptr,
                      FileFilter filter = FileFilter::FormsFirst, const std::string& default_extension = {}) override;
  // The printer's names are kept beside the printer itself.
  void LoadPrinterNames() override { options_.printer = printer().names(); }
  std::string SetPrinterDevice(std::string device, bool rebuild = true) override;
  std::string SetPrinterDriver(std::string driver, bool rebuild = true) override;
  std::string SetPrinterPort(std::string port, bool rebuild = true) override;
  void SetPrinterOrientation(bool landscape) override;
  void SetPrinterCopies(int copies) override;
  void SetPrinterPaperSize(int length, int width) override;
  void ResetFontsAndRedrawAll() override;
  bool DdeRefusesClose(const std::string& document_path, bool forced) override;

  void LoadSettings();
  void SaveSettings();
  virtual bool IsAlreadyRunning() const { return true; }
  virtual bool ShowsSplash() const;
  void ShowHomePage(CWnd* origin);
  // No start-up makes a DDE server; a program that has one hands it over.
  void SetDdeServer(std::unique_ptr<CDdeServer> server, std::unique_ptr<CDdeAppLink> link);

 protected:
  const MessageMap& GetMessageMap() const override;

  virtual void ParseCommandLine();
  virtual std::string GetProfileName() const;
  virtual std::string GetHelpFilePath() const;
  virtual std::vector<CFileDialog::Filter> BuildFileFilter(FileFilter) const { return {}; }

  // The desktop start-up's step for a program's own windows and templates, and its counterpart.
  virtual bool StartUp() { return true; }
  virtual void ShutDown() {}

  // What both start-ups do once the profile is known.
  void StartServices();

  CommandLine options_;

 private:
  std::string ReplacePrinterName(std::string& name, std::string replacement, bool rebuild);
  void OnAppAbout();
  void OnUpdatePagePane(CCmdUI& pane);

  std::unique_ptr<CDdeServer> dde_server_;
  std::unique_ptr<CDdeAppLink> dde_link_;
  bool ole_started_ = false;
};

// Null when there is none.
CSheaf95App* GetFormsApp();
