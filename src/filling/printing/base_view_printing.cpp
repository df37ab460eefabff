// How the form view prepares a print job and prints its pages.

#include <algorithm>

#include "filling/printing/form_print_dialog.h"
#include "filling/printing/print_options.h"
#include "filling/printing/print_program.h"
#include "filling/views/base_view.h"
#include "framework/base/scope.h"
#include "framework/documents/application.h"
#include "framework/printing/preview_view.h"
#include "model/document/form_document.h"
#include "model/pages/layout.h"
#include "model/pages/paper.h"
#include "model/system/application_services.h"
#include "model/system/command_line.h"
#include "model/system/file_name.h"

namespace {

// A printer is told the sheet as it is fed, and turns the page on it by itself.
CSize UprightPaper(const FLAYOUT& layout) {
  const CSize page = layout.GetSize();
  return layout.IsLandscape() && page.cx > page.cy ? CSize(page.cy, page.cx) : page;
}

// The paper and the way up that a layout asks of the printer, in settings that say the rest.
void DescribeSheet(DEVMODE& mode, const FLAYOUT& layout) {
  SetPaperOrientation(mode, layout.IsLandscape());
  const CSize paper = UprightPaper(layout);
  SetPaperSize(mode, paper.cy, paper.cx);
}

PrintJob DescribeJob(CPrintDialog& dialog, const std::string& title) {
  const PrinterNames& names = dialog.printer().names();
  PrintJob job{.first_page = static_cast<uint16_t>(dialog.pages().from),
               .last_page = static_cast<uint16_t>(dialog.pages().to),
               .title = title,
               .driver = names.driver,
               .device = names.device,
               .port = names.port};
  if (const DEVMODE* mode = dialog.printer().mode()) job.device_mode = *mode;
  return job;
}

}  // namespace

void FBASEVIEW::PrintForm() {
  CFormPrintInfo info(CPrintInfo::Kind::Ask);
  DoPrint(info);
}

void FBASEVIEW::PrintDirect() {
  CFormPrintInfo info(CPrintInfo::Kind::Direct);
  DoPrint(info);
}

bool FBASEVIEW::OpenPrintPreview() {
  return DoPrintPreview(std::make_unique<CFormPrintInfo>(CPrintInfo::Kind::Preview));
}

bool FBASEVIEW::IsPreviewOpen() const {
  return GetDocument() &&
         std::ranges::any_of(GetDocument()->views(), [](CView* view) { return dynamic_cast<CPreviewView*>(view); });
}

bool FBASEVIEW::OnPreparePrinting(CPrintInfo& info) {
  ApplicationServices* app = GetApplicationServices();
  if (!app || !AfxGetApp()) return false;
  PrinterSettings& printer = AfxGetApp()->printer();
  const int page_count = GetFormDocument()->GetPageCount();
  info.dialog->SetPageCount(page_count);
  info.preview_pages = page_count == 1 ? 1 : 2;
  GetPrintOptions().double_sided = page_count != 1;
  if (UsePrintToPrinter(info)) return true;

  // The page shown sets the printer up for the print dialog; each sheet then takes its own page's paper.
  printer.LoadDefault();
  if (layout_) {
    app->SetPrinterOrientation(layout_->IsLandscape());
    const CSize paper = UprightPaper(*layout_);
    app->SetPrinterPaperSize(paper.cy, paper.cx);
  }

  const PrinterNames before = printer.names();
  const bool prepared = DoPreparePrinting(info);
  app->LoadPrinterNames();
  if (printer.names() != before) app->ResetFontsAndRedrawAll();  // Text is measured on the printer.
  return prepared && (info.IsPreview() || !PrintWithPrintProgram(info)) && hwnd();
}

bool FBASEVIEW::UsePrintToPrinter(CPrintInfo& info) {
  const CommandLine& options = GetApplicationServices()->options();
  if (!options.print_to || options.printer.device.empty() || options.printer.driver.empty()) return false;
  info.dialog->printer().SetNames(options.printer);
  info.dialog->printer().LoadDefault();  // The driver's own settings, which each sheet then changes.
  info.printer_dc = info.dialog->printer().CreatePrinterDC();
  return true;
}

bool FBASEVIEW::PrintWithPrintProgram(CPrintInfo& info) {
  FDOCUMENT& document = *GetFormDocument();
  if (!GetPrintOptions().use_print_program || !document.items().empty() || !IsPrintProgramInstalled()) return false;

  document.GetFormModel().GetPrintJob() = DescribeJob(*info.dialog, document.GetTitle());
  if (!document.SaveTempCopy()) return false;
  if (HandOverToPrintProgram(document.GetTempFilePath())) return true;
  DeleteFileAlways(document.GetTempFilePath());
  return false;
}

// A form may have pages of several sizes, each either way up, and each sheet is the one its page is laid out on.
void FBASEVIEW::OnPrepareSheet(HDC printer, CPrintInfo& info) {
  const FLAYOUT* layout = LayoutOfPage(info.current_page);
  PrinterSettings sheet = info.dialog->printer();
  DEVMODE* mode = sheet.mode();
  if (!layout || !mode) return;
  DescribeSheet(*mode, *layout);
  ResetDC(printer, mode);
}

void FBASEVIEW::OnPrint(CDC& dc, CPrintInfo& info) {
  if (info.IsPreview()) previewing_ = true;
  const ScopedValue printing(printed_page_, info.current_page);
  const auto draw = [&](std::optional<CRect> band) {
    DRAWCONTEXT context;
    if (!PrepareDrawContext(context, &dc)) return false;
    if (band) context.SetClipRect(*band);
    DrawObjects(context, info.current_page);
    return true;
  };

  if (info.IsPreview() || !(dc.GetDeviceCaps(RASTERCAPS) & RC_BANDING)) {
    draw(std::nullopt);
    return;
  }
  for (CRect band; dc.Escape(NEXTBAND, 0, nullptr, &band) > 0 && !band.IsRectEmpty() && draw(band);) {
  }
}
