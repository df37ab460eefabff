// The application's choice of printer and paper.

#include <utility>

#include "host/application/forms_app.h"
#include "model/pages/paper.h"

// Returns the previous name, so a caller can put it back later. To change several names, pass
// false for `rebuild` until the last one: device and driver with false, then port with true, calls
// SetNames once.
std::string CSheaf95App::ReplacePrinterName(std::string& name, std::string replacement, bool rebuild) {
  std::string previous = std::exchange(name, std::move(replacement));
  // A partly filled set is not passed on; the printer gets empty names instead.
  if (rebuild) printer().SetNames(options_.printer.IsComplete() ? options_.printer : PrinterNames());
  return previous;
}

std::string CSheaf95App::SetPrinterDevice(std::string device, bool rebuild) {
  return ReplacePrinterName(options_.printer.device, std::move(device), rebuild);
}

std::string CSheaf95App::SetPrinterDriver(std::string driver, bool rebuild) {
  return ReplacePrinterName(options_.printer.driver, std::move(driver), rebuild);
}

std::string CSheaf95App::SetPrinterPort(std::string port, bool rebuild) {
  return ReplacePrinterName(options_.printer.port, std::move(port), rebuild);
}

void CSheaf95App::SetPrinterOrientation(bool landscape) {
  // Without a printer mode there is nothing to change, and the call does nothing; the two setters
  // below do likewise.
  if (DEVMODE* mode = printer().mode()) SetPaperOrientation(*mode, landscape);
}

void CSheaf95App::SetPrinterCopies(int copies) {
  if (DEVMODE* mode = printer().mode()) mode->dmCopies = static_cast<short>(copies);
}

void CSheaf95App::SetPrinterPaperSize(int length, int width) {
  if (DEVMODE* mode = printer().mode()) SetPaperSize(*mode, length, width);
}
