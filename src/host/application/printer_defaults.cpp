// The application's choice of printer and paper.

#include <utility>

#include "host/application/forms_app.h"
#include "model/drawing/output_kind.h"
#include "model/pages/paper.h"

namespace {

short ToTenthsOfMillimetre(int twips) { return static_cast<short>(twips * 254 / kTwipsPerInch); }

}  // namespace

std::string CSheaf95App::ReplacePrinterName(std::string& name, std::string replacement, bool rebuild) {
  std::string previous = std::exchange(name, std::move(replacement));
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
  DEVMODE* mode = printer().mode();
  if (!mode) return;
  mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  mode->dmFields |= DM_ORIENTATION;
}

void CSheaf95App::SetPrinterCopies(int copies) {
  if (DEVMODE* mode = printer().mode()) mode->dmCopies = static_cast<short>(copies);
}

void CSheaf95App::SetPrinterPaperSize(int length, int width) {
  DEVMODE* mode = printer().mode();
  if (!mode) return;
  mode->dmFields |= DM_PAPERSIZE;
  if (const int paper = PAPER::FindBySize(length, width); paper != PAPER::kCustom) {
    mode->dmPaperSize = static_cast<short>(PAPER::GetNameId(paper));
    mode->dmFields &= ~(DM_PAPERLENGTH | DM_PAPERWIDTH);  // Left from another form, they would win over the code.
    return;
  }
  mode->dmPaperSize = DMPAPER_USER;
  mode->dmPaperLength = ToTenthsOfMillimetre(length);
  mode->dmPaperWidth = ToTenthsOfMillimetre(width);
  mode->dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
}
