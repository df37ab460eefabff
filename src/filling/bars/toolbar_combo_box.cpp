#include "filling/bars/toolbar_combo_box.h"

#include "filling/bars/toolbar.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"

namespace {

constexpr int kDroppedHeight = 200;

CRect PlaceFor(const CRect& placeholder, bool large) {
  return {CPoint(placeholder.left, large ? 7 : 5), CSize(placeholder.Width(), kDroppedHeight)};
}

}  // namespace

bool CToolBarComboBox::Create(QLToolBar& bar, int placeholder, DWORD style, UINT id) {
  const CRect place = PlaceFor(bar.GetItemRect(placeholder), bar.IsLarge());
  if (!CWnd::Create("COMBOBOX", nullptr, style | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, place, bar.hwnd(), id)) {
    return false;
  }
  edit_.SubclassWindow(GetWindow(hwnd(), GW_CHILD));
  SetComboFont(bar.IsLarge());
  return true;
}

void CToolBarComboBox::PlaceOver(const CRect& placeholder, bool large) { MoveWindow(PlaceFor(placeholder, large)); }

void CToolBarComboBox::SetComboFont(bool large) {
  LOGFONT description{};
  description.lfHeight = large ? -14 : -12;
  description.lfWeight = FW_NORMAL;
  description.lfPitchAndFamily = FF_SWISS | VARIABLE_PITCH;
  CopyText(description.lfFaceName, LoadText(IDS_TOOLBAR_COMBO_FACE));

  // That face has no double-byte characters.
  CFont font(GetSystemMetrics(SM_DBCSENABLED) ? nullptr : CreateFontIndirect(&description));
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font.get() : GetStockObject(SYSTEM_FONT)), TRUE);
  font_ = std::move(font);
  edit_.SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);  // The boxes are narrow.
}

void CToolBarComboBox::SelectOrAdd(const std::string& text) {
  const int index = list().FindStringExact(text);
  list().SetCurSel(index >= 0 ? index : list().AddString(text));
}

bool CToolBarComboBox::PreTranslateMessage(MSG& message) {
  if (message.wParam != VK_RETURN) return false;
  if (message.message == WM_KEYDOWN) OnEnter();
  return message.message == WM_KEYDOWN || message.message == WM_CHAR;  // The character would make the box beep.
}

void CToolBarComboBox::OnEnter() {
  if (CWnd* main_window = AfxGetMainWnd()) main_window->SetFocus();
}
