#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/base/handle.h"
#include "framework/gdi/gdi_objects.h"

// The three names by which Windows knows a printer.
struct PrinterNames {
  static PrinterNames FromDevNames(HGLOBAL block);

  // A DEVNAMES block; null when any name is empty.
  UniqueGlobal BuildDevNames() const;
  bool IsComplete() const { return !driver.empty() && !device.empty() && !port.empty(); }
  bool operator==(const PrinterNames&) const = default;

  std::string device;
  std::string driver;
  std::string port;
};

// A printer and how it is set up. The system's dialogs get copies, so no handle is ever shared with them.
class PrinterSettings {
 public:
  PrinterSettings() = default;
  PrinterSettings(HGLOBAL dev_names, HGLOBAL dev_mode);

  // Takes the system's default printer unless one has been chosen. False when there is none.
  bool LoadDefault();

  const PrinterNames& names() const { return names_; }
  void SetNames(const PrinterNames& names) { names_ = names; }

  // Null when the printer has no settings.
  DEVMODE* mode();
  const std::vector<unsigned char>& mode_bytes() const { return mode_; }

  // Null when there is no printer or it cannot be reached.
  UniqueDC CreatePrinterDC() const;

 private:
  PrinterNames names_;
  std::vector<unsigned char> mode_;
};
