#include "framework/printing/print_dialog.h"

#include <algorithm>

#include "framework/base/module.h"
#include "framework/base/text.h"
#include "framework/windows/message_box.h"

namespace {

std::string PortOf(const std::string& device) {
  char driver_and_port[MAX_PATH];
  GetProfileString("devices", device.c_str(), "", driver_and_port, sizeof driver_and_port);
  return ExtractSubString(driver_and_port, 1, ',');
}

// A printer that has been removed since the last job would keep the dialog from ever opening again.
bool ShowPrintDialog(PRINTDLG& request) {
  if (PrintDlg(&request)) return true;
  const DWORD error = CommDlgExtendedError();
  if (error != PDERR_PRINTERNOTFOUND && error != PDERR_DNDMMISMATCH) return false;
  GlobalFree(std::exchange(request.hDevNames, nullptr));
  GlobalFree(std::exchange(request.hDevMode, nullptr));
  return PrintDlg(&request);
}

}  // namespace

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
  const bool confirmed = ShowPrintDialog(request);
  RestoreFocus(focus);
  const UniqueGlobal names(request.hDevNames);
  const UniqueGlobal mode(request.hDevMode);
  if (!confirmed) return IDCANCEL;

  flags_ = request.Flags;
  SetPages(flags_ & PD_PAGENUMS ? PageRange{request.nFromPage, request.nToPage} : PageRange{1, page_count_});
  printer_ = PrinterSettings(names, mode);
  if (PrintsToFile()) {
    // The dialog names a file as the port, which must not outlast this one job.
    PrinterNames chosen = printer_.names();
    chosen.port = PortOf(chosen.device);
    printer_.SetNames(chosen);
  }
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
