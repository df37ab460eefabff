/*
 * Keeps a list of text panes and paints them from right to left. SetIndicators builds the list;
 * after that, pane 0 follows the window's text through WM_SETTEXT, and OnUpdateCmdUI refreshes the
 * others, reading lock keys directly and asking update handlers through PaneCmdUI for the rest.
 * Later changes to a pane meet in Change, which repaints only when a value really differs.
 */
#include "framework/bars/status_bar.h"

#include <algorithm>

#include "framework/base/text.h"
#include "framework/documents/frame_window.h"
#include "framework/gdi/device_context.h"

namespace {

constexpr int kGap = 2;     // Around the panes.
constexpr int kMargin = 3;  // Inside a pane, beside its text.

// The key whose lock an indicator shows, or 0.
int LockKeyOf(UINT id) {
  switch (id) {
    case ID_INDICATOR_CAPS:
      return VK_CAPITAL;
    case ID_INDICATOR_NUM:
      return VK_NUMLOCK;
    case ID_INDICATOR_SCRL:
      return VK_SCROLL;
    default:
      return 0;
  }
}

// Carries what an update handler decides back to one pane. It lives for a single DoUpdate call, so
// its index is that of the pane being visited.
class PaneCmdUI : public CCmdUI {
 public:
  PaneCmdUI(CStatusBar& bar, int index, UINT id) : CCmdUI(id), bar_(bar), index_(index) {}

  void Enable(bool enable) override {
    CCmdUI::Enable(enable);
    bar_.EnablePane(index_, enable);
  }
  void SetText(const std::string& text) override { bar_.SetPaneText(index_, text); }

 private:
  CStatusBar& bar_;
  int index_;
};

}  // namespace

const MessageMap& CStatusBar::GetMessageMap() const {
  static const MessageMap map = CControlBar::GetMessageMap().With({
      on::Message(WM_SETTEXT, &CStatusBar::OnSetText),
  });
  return map;
}

bool CStatusBar::Create(CWnd& frame, DWORD style, UINT id) {
  return CreateBar(frame.hwnd(), style & ~kBarStyleBits, style & kBarStyleBits, id);
}

void CStatusBar::SetIndicators(std::span<const UINT> ids) {
  panes_.clear();
  for (const UINT id : ids) {
    // An id of 0 takes the window's present text. The width measured for pane 0 has no effect, as
    // DoPaint gives that pane whatever room is left.
    const std::string text = id ? LoadText(id) : GetWindowText();
    panes_.push_back({id, text, static_cast<int>(MeasureText(text).cx)});
  }
  Invalidate();
}

int CStatusBar::CommandToIndex(UINT id) const {
  const auto pane = std::ranges::find(panes_, id, &Pane::id);
  return pane == panes_.end() ? -1 : static_cast<int>(pane - panes_.begin());
}

void CStatusBar::SetPaneWidth(int index, int width) { Change(index, &Pane::width, width); }

void CStatusBar::SetPaneText(int index, const std::string& text) { Change(index, &Pane::text, text); }

void CStatusBar::EnablePane(int index, bool enable) { Change(index, &Pane::enabled, enable); }

template <class T>
void CStatusBar::Change(int index, T Pane::*member, const T& value) {
  // Ignoring a missing index lets window text arrive before there are panes. Ignoring an equal
  // value keeps repeated updates from repainting the bar each time.
  if (!HasPane(index) || panes_[index].*member == value) return;
  panes_[index].*member = value;
  Invalidate();
}

std::string CStatusBar::GetPaneText(int index) const {
  return HasPane(index) && panes_[index].enabled ? panes_[index].text : std::string();
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM) {
  // The default handling stores the text, which the next line reads back.
  const LRESULT result = Default();
  SetPaneText(0, GetWindowText());
  UpdateWindow();  // A message often announces work during which nothing is painted.
  return result;
}

CSize CStatusBar::MeasureText(const std::string& text) const {
  const CClientDC screen(nullptr);
  // The same font as in DoPaint, so that measured widths fit the drawn text.
  const SelectScope font(screen, GetStockObject(DEFAULT_GUI_FONT));
  CSize size;
  GetTextExtentPoint32(screen, text.data(), static_cast<int>(text.size()), &size);
  return size;
}

CSize CStatusBar::CalcFixedLayout(bool, bool) {
  // An empty rectangle shrunk by the borders has a negative height, hence the sign. With borders
  // of 2 in all and text 13 high, the bar is 13 + 8 + 2 = 23 high.
  const int borders = -InsideBorders({}).Height();
  return {kAnyLength, MeasureText("X").cy + 2 * (kGap + kGap) + borders};
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd& target, bool) {
  for (int index = 1; HasPane(index); ++index) {
    if (const int key = LockKeyOf(panes_[index].id)) {
      // The low bit of the key state is the toggle, not whether the key is held down. A lock that
      // is off blanks its pane.
      EnablePane(index, GetKeyState(key) & 1);
    } else {
      PaneCmdUI(*this, index, panes_[index].id).DoUpdate(target, false);
    }
  }
}

void CStatusBar::DoPaint(CDC& dc) {
  CRect room = GetClientRect();
  DrawBorders(dc, room);
  room.InflateRect(-kGap, -kGap / 2);

  const SelectScope font(dc, GetStockObject(DEFAULT_GUI_FONT));
  const TextColorScope colour(dc, GetSysColor(COLOR_BTNTEXT));
  const BkModeScope mode(dc, TRANSPARENT);
  // Indicators take their widths from the right and pane 0 gets the rest. In a room from 0 to 300,
  // an indicator of width 40 starts at 254, which leaves pane 0 the part up to 252. When room runs
  // out, the panes further left are not drawn.
  for (int index = static_cast<int>(panes_.size()) - 1; index >= 0 && !room.IsRectEmpty(); --index) {
    CRect pane = room;
    if (index > 0) {
      pane.left = pane.right - panes_[index].width - 2 * kMargin;
      dc.Draw3dRect(pane, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    }
    room.right = pane.left - kGap;
    pane.InflateRect(-kMargin, 0);
    DrawText(dc, GetPaneText(index).c_str(), -1, &pane, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
}

// The panes hang from the right edge, so a new width moves them all.
void CStatusBar::OnSize(UINT, int, int) { Invalidate(); }
