#include "bench/shown_form.h"

#include <stdexcept>

#include "bench/timing.h"
#include "resources/framework_ids.h"

namespace {

void Require(bool done, const char* failure) {
  if (!done) throw std::runtime_error(failure);
}

void SendKey(UINT message, WPARAM key) { SendMessage(GetFocus(), message, key, 1); }

CPoint CaretPlace() {
  CPoint place;
  GetCaretPos(&place);
  return place;
}

// Answers No when the plug-in offers to keep what was typed.
void CALLBACK DeclineQuestion(HWND, UINT, UINT_PTR, DWORD) {
  if (const HWND box = GetActiveWindow(); GetDlgItem(box, IDNO)) EndDialog(box, IDNO);
}

}  // namespace

HWND ShownForm::view() const { return GetDlgItem(GetTopWindow(browser_.plugin_window()), AFX_IDW_PANE_FIRST); }

void ShownForm::TakeFocus() {
  SetActiveWindow(browser_.window());
  HandleWaitingMessages();
  Require(IsChild(view(), GetFocus()), "No field has the focus.");
}

void ShownForm::Close() {
  const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, DeclineQuestion);
  browser_.ClosePage();
  KillTimer(nullptr, timer);
}

double ShownForm::Open(const std::string& path) {
  Close();
  SetActiveWindow(browser_.window());
  HandleWaitingMessages();
  return Milliseconds([&] {
    Require(browser_.Navigate(path), "A form does not open.");
    HandleWaitingMessages();
  });
}

double ShownForm::Repaint() {
  return Milliseconds([&] { RedrawWindow(view(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); });
}

double ShownForm::Tab() {
  TakeFocus();
  const HWND editor = GetFocus();
  const double time = Milliseconds([] {
    SendKey(WM_KEYDOWN, VK_TAB);
    HandleWaitingMessages();
  });
  Require(GetFocus() != editor, "Tab does not leave the field.");
  return time;
}

double ShownForm::TypeCharacter() {
  TakeFocus();
  SendKey(WM_KEYDOWN, VK_END);
  const CPoint caret = CaretPlace();
  const double time = Milliseconds([] {
    SendKey(WM_CHAR, 'i');
    HandleWaitingMessages();
  });
  Require(CaretPlace() != caret, "The memo does not take a character.");
  SendKey(WM_KEYDOWN, VK_BACK);
  return time;
}

double ShownForm::Recalculate() {
  TakeFocus();
  SendKey(WM_KEYDOWN, VK_END);
  SendKey(WM_KEYDOWN, VK_BACK);
  SendKey(WM_CHAR, '2' + ++values_entered_ % 2);
  const double time = Tab();
  Tab();
  return time;
}
