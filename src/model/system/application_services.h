#pragma once

#include <windows.h>

#include <string>

class CWnd;
struct CommandLine;

// Without their dots.
inline constexpr char kFormExtension[] = "vlm";
inline constexpr char kDataExtension[] = "vld";

// What documents, views and actions ask of the program that runs them. The forms application answers: it registers
// itself when it is made and withdraws when it goes.
class ApplicationServices {
 public:
  // Which kind of file a file dialog lists first.
  enum class FileFilter { DataFirst, FormsFirst };

  // False only in the browser.
  virtual bool IsStandAloneApplication() const = 0;
  virtual const CommandLine& options() const = 0;

  // Shows the address in the user's browser. `origin` is a window of the form that asks.
  virtual void NavigateUrl(const std::string& url, CWnd* origin) = 0;

  // Told what the user is about to do, so that help could follow.
  virtual void SetHelpContext(UINT id, UINT kind) = 0;

  // The file dialog. `file_name` is proposed and, on OK, replaced; so is `folder`, the folder to start in.
  virtual bool PromptFileName(std::string& file_name, UINT title_id, DWORD flags, bool open,
                              std::string* folder = nullptr, FileFilter filter = FileFilter::FormsFirst,
                              const std::string& default_extension = {}) = 0;

  // The printer's names. A setter answers the old name and, with `rebuild`, has the next job go to the printer of
  // those names; while one of them is empty, that is the system's default printer.
  virtual void LoadPrinterNames() = 0;
  virtual std::string SetPrinterDevice(std::string device, bool rebuild = true) = 0;
  virtual std::string SetPrinterDriver(std::string driver, bool rebuild = true) = 0;
  virtual std::string SetPrinterPort(std::string port, bool rebuild = true) = 0;

  // These do nothing until there is a printer.
  virtual void SetPrinterOrientation(bool landscape) = 0;
  virtual void SetPrinterCopies(int copies) = 0;
  virtual void SetPrinterPaperSize(int length, int width) = 0;  // Twips.

  // After the printer or the system's fonts have changed.
  virtual void ResetFontsAndRedrawAll() = 0;

  // Whether a client of the program's DDE server, if it has one, keeps the document at that path open. While
  // `forced`, the clients are told but cannot refuse.
  virtual bool DdeRefusesClose(const std::string& document_path, bool forced) = 0;

 protected:
  ApplicationServices();
  ~ApplicationServices();
  ApplicationServices(const ApplicationServices&) = delete;
  ApplicationServices& operator=(const ApplicationServices&) = delete;
};

// Null when there is none.
ApplicationServices* GetApplicationServices();

// False only in the browser.
bool IsStandAloneApplication();

// The folders last used for forms and for data files.
std::string& GetFormsFolder();
std::string& GetDataFolder();
