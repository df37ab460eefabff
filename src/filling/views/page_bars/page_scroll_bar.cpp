#include "filling/views/page_bars/page_scroll_bar.h"

#include <algorithm>
#include <string>

#include "framework/base/module.h"
#include "framework/gdi/device_context.h"
#include "resources/views_ids.h"

namespace {

constexpr int kMostButtons = 5;
constexpr int kButtonPitch = 14;
constexpr int kButtonAreaWidth = 72;
constexpr int kFontHeight = 8;
constexpr int kMostMenuItems = 30;

CRect ButtonRect(int button) { return {CPoint(2 + kButtonPitch * button, 4), CSize(13, 14)}; }

void DrawLabel(CDC& dc, CPoint position, COLORREF colour, const std::string& text) {
  const TextColorScope ink(dc, colour);
  TextOut(dc, position.x, position.y, text.c_str(), static_cast<int>(text.size()));
}

}  // namespace

bool PAGE_SCROLL_BAR::Create(CWnd& parent, UINT id) {
  button_icon_ = LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_PAGE_BUTTON));
  if (!CreateBar(parent.hwnd(), WS_VISIBLE | WS_CLIPCHILDREN, CBRS_BOTTOM, id)) return false;
  scroll_bar_ =
      CreateWindow("SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_HORZ | SBS_TOPALIGN, left_offset_, 0, 0, kHeight,
                   hwnd(), reinterpret_cast<HMENU>(IDC_PAGE_BAR_SCROLL), AfxGetInstanceHandle(), nullptr);
  font_.reset(CreateFont(-kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH, "Arial"));
  return scroll_bar_ != nullptr;
}

CSize PAGE_SCROLL_BAR::CalcFixedLayout(bool stretch, bool horizontal) {
  return {CControlBar::CalcFixedLayout(stretch, horizontal).cx, kHeight};
}

// The scroll bar ends where the view's vertical one begins.
void PAGE_SCROLL_BAR::OnSize(UINT, int width, int) {
  RECT place;
  if (!::GetWindowRect(scroll_bar_, &place)) return;
  SetWindowPos(scroll_bar_, nullptr, 0, 0, std::max(width - GetSystemMetrics(SM_CXVSCROLL) - left_offset_, 0),
               CRect(place).Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PAGE_SCROLL_BAR::SetPageCount(int count) {
  if (std::exchange(page_count_, count) != count) Redraw();
}

void PAGE_SCROLL_BAR::SetCurrentPage(int page) {
  if (std::exchange(current_page_, page) != page) Redraw();
}

void PAGE_SCROLL_BAR::Redraw() { InvalidateRect({0, 0, kButtonAreaWidth, kHeight}, false); }

int PAGE_SCROLL_BAR::GetButtonCount() const { return std::min(page_count_, kMostButtons); }

bool PAGE_SCROLL_BAR::IsMenuButton(int button) const {
  return page_count_ > kMostButtons && button == kMostButtons - 1;
}

int PAGE_SCROLL_BAR::GetFirstShownPage() const {
  constexpr int kNumberedButtons = kMostButtons - 1;
  return page_count_ <= kMostButtons ? 1 : std::clamp(current_page_ - 2, 1, page_count_ - kNumberedButtons + 1);
}

void PAGE_SCROLL_BAR::DoPaint(CDC& dc) {
  dc.FillSolidRect(GetClientRect(), GetSysColor(COLOR_BTNFACE));
  const SelectScope font(dc, font_);
  const BkModeScope background(dc, TRANSPARENT);
  for (int button = 0; button < GetButtonCount(); ++button) DrawButton(dc, button);
}

void PAGE_SCROLL_BAR::DrawButton(CDC& dc, int button) const {
  const CPoint corner = ButtonRect(button).TopLeft();
  DrawIcon(dc, corner.x, corner.y, button_icon_);
  if (IsMenuButton(button)) return DrawLabel(dc, corner + CPoint(4, 0), RGB(0, 0, 0), "..");
  const int page = GetFirstShownPage() + button;
  DrawLabel(dc, corner + CPoint(page < 10 ? 5 : 3, 3), page == current_page_ ? RGB(255, 0, 0) : RGB(0, 0, 0),
            std::to_string(page));
}

void PAGE_SCROLL_BAR::OnLButtonUp(UINT, CPoint point) {
  for (int button = 0; button < GetButtonCount(); ++button) {
    if (!ButtonRect(button).PtInRect(point)) continue;
    IsMenuButton(button) ? ShowPageMenu(point) : ChoosePage(GetFirstShownPage() + button);
    return;
  }
  Default();
}

void PAGE_SCROLL_BAR::OnRButtonDown(UINT, CPoint point) {
  if (point.x < kButtonAreaWidth) return ShowPageMenu(point);
  Default();
}

void PAGE_SCROLL_BAR::ShowPageMenu(CPoint point) {
  const CMenu menu(CreatePopupMenu());
  for (int page = 1; page <= std::min(page_count_, kMostMenuItems); ++page) {
    AppendMenu(menu, MF_STRING, ID_PAGE_MENU_BASE + page, std::to_string(page).c_str());
  }
  const CPoint on_screen = ClientToScreen(point);
  TrackPopupMenu(menu, TPM_LEFTALIGN, on_screen.x, on_screen.y, 0, hwnd(), nullptr);
}

bool PAGE_SCROLL_BAR::OnCmdMsg(const Command& command) {
  const int page = static_cast<int>(command.id) - ID_PAGE_MENU_BASE;
  if (command.kind == Command::Kind::Execute && page >= 1 && page <= page_count_) ChoosePage(page);
  return CControlBar::OnCmdMsg(command);
}

void PAGE_SCROLL_BAR::ChoosePage(int page) {
  if (notify_) notify_->PageChosen(page);
  SetCurrentPage(page);
}

void PAGE_SCROLL_BAR::OnHScroll(UINT code, int position, HWND bar) {
  if (notify_) notify_->Scroll(code, position, bar);
  Default();
}
