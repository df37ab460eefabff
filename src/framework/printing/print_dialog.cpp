#include "framework/printing/print_dialog.h"

#include <algorithm>

#include "framework/base/module.h"
#include "framework/windows/message_box.h"

int CPrintDialog::DoModal() {
  PRINTDLG request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = GetModalOwner(parent());
  request.hInstance = AfxGetInstanceHandle();
  request.Flags = flags_ | PD_ENABLEPRINTHOOK | (template_id() ? PD_ENABLEPRINTTEMPLATE : 0);
  request.lpPrintTemplateName = MAKEINTRESOURCE(template_id());
  request.lpfnPrintHook = Hook;
  request.nMinPage = 1;
  request.nMaxPage = static_cast<WORD>(page_count_);
  request.nFromPage = static_cast<WORD>(pages_.from);
  request.nToPage = static_cast<WORD>(pages_.to);
  request.nCopies = 1;
  request.hDevNames = printer_.names().BuildDevNames().release();
  if (printer_.mode()) {
    request.hDevMode = CopyToGlobal(printer_.mode(), printer_.mode_bytes().size()).release();
  }

  const HWND focus = GetFocus();
  const CreationScope creation(*this);
  const bool confirmed = PrintDlg(&request);
  RestoreFocus(focus);
  const UniqueGlobal names(request.hDevNames);
  const UniqueGlobal mode(request.hDevMode);
  if (!confirmed) return IDCANCEL;

  flags_ = request.Flags;
  SetPages(flags_ & PD_PAGENUMS ? PageRange{request.nFromPage, request.nToPage} : PageRange{1, page_count_});
  const PrinterNames before = printer_.names();
  printer_ = PrinterSettings(names, mode);
  // The dialog names a file as the port, which must not outlast this one job.
  if (PrintsToFile() && printer_.names().device == before.device) printer_.SetNames(before);
  return IDOK;
}

void CPrintDialog::SetPageCount(int count) {
  page_count_ = std::max(count, 1);
  pages_ = {1, page_count_};
}

void CPrintDialog::SetPages(PageRange pages) {
  pages_ = {std::clamp(pages.from, 1, page_count_), std::clamp(pages.to, 1, page_count_)};
}

UINT_PTR CALLBACK CPrintDialog::Hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return static_cast<UINT_PTR>(DialogProcedure(window, message, wparam, lparam));
}
