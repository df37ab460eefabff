#pragma once

#include <string>
#include <string_view>

#include "framework/printing/printer_settings.h"

// What the desktop start-up was asked to do. In the browser it stays as constructed.
struct CommandLine {
  static CommandLine Parse(std::string_view text);

  bool print = false;
  bool print_to = false;   // On the printer named below.
  bool embedding = false;  // Started by OLE.
  bool tutorial = false;
  bool automatic = false;  // No splash.
  bool registering = false;
  std::string file;
  std::string save_name;  // For the data file, when the document has none.
  std::string data_file;  // Its form is to be opened.
  std::string folder;
  PrinterNames printer;
};
