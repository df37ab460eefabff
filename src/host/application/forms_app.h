#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/documents/application.h"
#include "framework/windows/file_dialog.h"
#include "model/system/command_line.h"

class CDdeAppLink;
class CDdeServer;

// Without their dots.
inline constexpr char kFormExtension[] = "vlm";
inline constexpr char kDataExtension[] = "vld";

// The application of a library whose windows live inside another program's.
class CRQVApp : public CWinApp {
 public:
  // Deletes the templates of the forms that have closed; each form in the browser brings its own. One that arrived
  // while the user was asked about the others keeps it.
  void ReleaseGlobals() { RemoveUnusedTemplates(); }
};

// The forms application: settings, help, the printer, the file dialog and the objects that all forms share.
class CSheaf95App : public CRQVApp {
 public:
  // Which kind of file a file dialog lists first.
  enum class FileFilter { DataFirst, FormsFirst };

  CSheaf95App();
  ~CSheaf95App() override;

  bool InitInstance() override;  // The desktop start-up.
  int ExitInstance() override;
  void OnIdle() override;
  void WinHelp(ULONG_PTR data, UINT command = HELP_CONTEXT) override;

  void LoadSettings();
  void SaveSettings();
  const CommandLine& options() const { return options_; }
  virtual bool IsStandAloneApplication() const { return true; }
  virtual bool IsAlreadyRunning() const { return true; }
  virtual bool ShowsSplash() const;

  // Shows the address in the user's browser. `origin` is a window of the form that asks.
  virtual void NavigateUrl(const std::string& url, CWnd* origin);
  void ShowHomePage(CWnd* origin);

  // Told what the user is about to do, so that help could follow; nothing listens.
  virtual void SetHelpContext(UINT /*id*/, UINT /*kind*/) {}

  // The file dialog. `file_name` is proposed and, on OK, replaced; so is `folder`, the folder to start in.
  bool PromptFileName(std::string& file_name, UINT title_id, DWORD flags, bool open, std::string* folder = nullptr,
                      FileFilter filter = FileFilter::FormsFirst, const std::string& default_extension = {});

  // No start-up makes a DDE server; a program that has one hands it over.
  CDdeServer* dde_server() const { return dde_server_.get(); }
  void SetDdeServer(std::unique_ptr<CDdeServer> server, std::unique_ptr<CDdeAppLink> link);

  CDocTemplate* GetFirstDocTemplate() const { return templates().empty() ? nullptr : templates().front().get(); }

  // The printer's names are kept beside the printer itself. A setter answers the old name and, with `rebuild`, has the
  // next job go to the printer of those names; while one of them is empty, that is the system's default printer.
  void LoadPrinterNames() { options_.printer = printer().names(); }
  std::string SetPrinterDevice(std::string device, bool rebuild = true);
  std::string SetPrinterDriver(std::string driver, bool rebuild = true);
  std::string SetPrinterPort(std::string port, bool rebuild = true);

  // These do nothing until there is a printer.
  void SetPrinterOrientation(bool landscape);
  void SetPrinterCopies(int copies);
  void SetPrinterPaperSize(int length, int width);  // Twips.

  // After the printer or the system's fonts have changed.
  void ResetFontsAndRedrawAll();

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

// Each is null when there is none.
CSheaf95App* GetFormsApp();
CDdeServer* GetDdeServer();

// False only in the browser.
bool IsStandAloneApplication();

// The folders last used for forms and for data files.
std::string& GetFormsFolder();
std::string& GetDataFolder();

std::string GetDdeServiceName();
std::string GetFormFillingTipText();
