// A view's part in printing: the standard preparation, the print loop and the start of a preview.

#include <optional>

#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/documents/document.h"
#include "framework/documents/view.h"
#include "framework/gdi/device_context.h"
#include "framework/io/path.h"
#include "framework/printing/preview_view.h"
#include "framework/printing/print_info.h"
#include "framework/printing/printing_dialog.h"
#include "framework/windows/file_dialog.h"
#include "framework/windows/later_functions.h"
#include "framework/windows/message_box.h"
#include "resources/printing_ids.h"

namespace {

constexpr size_t kLongestJobName = 31;

enum class Outcome { Printed, Cancelled, NotStarted, Failed };

// Keeps the user out of a window until the end of the scope.
class DisabledScope {
 public:
  explicit DisabledScope(HWND window) : window_(window && !EnableWindow(window, FALSE) ? window : nullptr) {}
  ~DisabledScope() {
    if (window_) EnableWindow(window_, TRUE);
  }
  DisabledScope(const DisabledScope&) = delete;
  DisabledScope& operator=(const DisabledScope&) = delete;

 private:
  HWND window_;
};

std::optional<std::string> PromptOutputFile(HWND parent) {
  return CFileDialog{.open = false,
                     .title = LoadText(IDS_PRINT_FILE_TITLE),
                     .file_name = LoadText(IDS_PRINT_FILE_NAME),
                     .default_extension = LoadText(IDS_PRINT_FILE_EXTENSION),
                     .filters = CFileDialog::ParseFilters(LoadText(IDS_PRINT_FILE_FILTER)),
                     .parent = parent}
      .DoModal();
}

// The abort procedure lets the host in, which may close the view between any two pages.
Outcome PrintPages(const Watched<CView>& view, CDC& dc, CPrintInfo& info, CPrintingDlg& progress) {
  const PageRange pages = info.dialog->pages();
  const int step = pages.to >= pages.from ? 1 : -1;
  for (info.current_page = pages.from; info.current_page != pages.to + step; info.current_page += step) {
    progress.ShowPage(info.current_page);
    view->OnPrepareSheet(dc, info);
    const bool started = StartPage(dc) > 0;
    if (!view) return Outcome::Cancelled;
    if (started) view->OnPrint(dc, info);
    const bool ended = started && EndPage(dc) > 0;
    if (!PrintAbortProc(dc, 0) || !view) return Outcome::Cancelled;
    if (!ended) return Outcome::Failed;
  }
  return Outcome::Printed;
}

Outcome PrintDocument(CView& view, CDC& dc, CPrintInfo& info, const std::optional<std::string>& output_file) {
  const Watched<CView> watched_view(&view);
  const std::string job_name = view.GetDocument()->GetTitle().substr(0, kLongestJobName);
  const PrinterNames& printer = info.dialog->printer().names();
  CPrintingDlg progress(view.hwnd(), job_name, printer.device,
                        output_file ? FormatText(IDS_PRINTING_TO_FILE, {FileNameOf(*output_file)})
                                    : FormatText(IDS_PRINTING_ON_PORT, {printer.port}));
  // Declared after the dialog: the owner must be enabled again by the time the dialog goes, or it is not activated.
  const DisabledScope owner(GetRootWindow(view.hwnd()));

  SetAbortProc(dc, PrintAbortProc);
  const DOCINFO document{sizeof(DOCINFO), job_name.c_str(), output_file ? output_file->c_str() : nullptr, nullptr, 0};
  if (StartDoc(dc, &document) <= 0) return PrintAbortProc(dc, 0) ? Outcome::NotStarted : Outcome::Cancelled;
  ScopeExit abort([&dc] { AbortDoc(dc); });
  const Outcome outcome = PrintPages(watched_view, dc, info, progress);
  if (outcome != Outcome::Printed) return outcome;
  abort.Dismiss();
  return EndDoc(dc) > 0 ? Outcome::Printed : Outcome::Failed;
}

}  // namespace

bool CView::DoPreparePrinting(CPrintInfo& info) {
  CWinApp* app = AfxGetApp();
  if (app && app->printer().LoadDefault()) {
    info.dialog->printer() = app->printer();
    if (info.kind == CPrintInfo::Kind::Ask) {
      if (info.dialog->DoModal() != IDOK || !hwnd()) return false;
      app->printer() = info.dialog->printer();
    }
    info.printer_dc = app->printer().CreatePrinterDC();
  }
  if (!info.printer_dc) ShowMessage(IDS_FAILED_TO_START_PRINTING);
  return info.printer_dc;
}

void CView::DoPrint(CPrintInfo& info) {
  if (!OnPreparePrinting(info)) return;
  std::optional<std::string> output_file;
  if (info.dialog->PrintsToFile()) {
    output_file = PromptOutputFile(hwnd());
    if (!output_file || !hwnd()) return;
  }

  CDC dc(info.printer_dc);
  dc.SetPrinting(true);
  const Outcome outcome = PrintDocument(*this, dc, info, output_file);
  OnEndPrinting();
  if (outcome == Outcome::NotStarted) ShowMessage(IDS_FAILED_TO_START_PRINTING);
  if (outcome == Outcome::Failed) ShowMessage(IDS_PRINTING_FAILED);
}

bool CView::DoPrintPreview(std::unique_ptr<CPrintInfo> info) {
  return OnPreparePrinting(*info) && CPreviewView::Open(*this, std::move(info));
}
