#include "framework/bars/bar_dragging.h"

#include <cstdlib>
#include <optional>

#include "framework/bars/dock_bar.h"
#include "framework/bars/floating_bar_window.h"
#include "framework/documents/frame_window.h"
#include "framework/gdi/device_context.h"
#include "framework/windows/message_loop.h"
#include "framework/windows/scopes.h"

namespace {

constexpr int kDockReach = 12;
constexpr int kLeastDrag = 4;
constexpr CSize kFirstFloatOffset(16, 16);

// Where the bar would go.
struct Landing {
  UINT dock_id = 0;  // 0 to float.
  CRect place;
};

// Inverts a frame on the screen for as long as it lives.
class Outline {
 public:
  explicit Outline(const CRect& place) : place_(place) { Invert(); }
  ~Outline() { Invert(); }
  Outline(const Outline&) = delete;
  Outline& operator=(const Outline&) = delete;

 private:
  void Invert() const {
    const CClientDC screen(nullptr);
    for (const CRect& line : {place_, place_.Inflated(-1, -1)}) DrawFocusRect(screen, &line);
  }

  CRect place_;
};

Landing FindLanding(CControlBar& bar, CFrameWnd& frame, CPoint cursor, CPoint grip) {
  const auto place_of = [&](CSize size) {
    return CRect(cursor - CSize(std::min(grip.x, size.cx), std::min(grip.y, size.cy)), size);
  };
  if (GetKeyState(VK_CONTROL) >= 0) {
    for (const CDockBar* dock : CDockBar::GetDocks(frame, bar.dock_sides())) {
      if (!dock->GetWindowRect().Inflated(kDockReach, kDockReach).PtInRect(cursor)) continue;
      return {dock->GetDlgCtrlID(), place_of(bar.CalcFixedLayout(false, dock->IsHorizontal()))};
    }
  }
  return {0, place_of(CFloatingBarWnd::SizeAround(bar, true))};
}

// Nothing when the drag was cancelled or never left its start.
std::optional<Landing> Track(const Watched<CControlBar>& bar, const Watched<CFrameWnd>& frame, CPoint start) {
  const CWnd& dragged = bar->IsFloating() ? *bar->GetParent() : *bar;
  const CPoint grip = start - dragged.GetWindowRect().TopLeft();
  const CaptureScope capture(bar->hwnd());
  std::optional<Landing> landing;
  std::optional<Outline> outline;

  for (MSG message; TakeMessage(message) && bar && frame && capture.held();) {
    const bool is_key = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    if (message.message == WM_LBUTTONUP) return landing;
    if (message.message == WM_RBUTTONDOWN || (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE)) break;
    if (message.message == WM_MOUSEMOVE) {
      const CPoint cursor = bar->ClientToScreen(CPoint::FromParam(message.lParam));
      if (!landing && std::abs(cursor.x - start.x) + std::abs(cursor.y - start.y) < kLeastDrag) continue;
      landing = FindLanding(*bar, *frame, cursor, grip);
      outline.emplace(landing->place);
    } else if (!is_key) {
      outline.reset();  // Painting under it would leave traces.
      DispatchMessage(&message);
      if (landing) outline.emplace(landing->place);
    }
  }
  return std::nullopt;
}

}  // namespace

void DragControlBar(CControlBar& bar, CPoint screen_start) {
  const Watched<CFrameWnd> frame = bar.GetDockingFrame();
  const auto landing = frame ? Track(&bar, frame, screen_start) : std::nullopt;
  if (!landing) return;
  if (landing->dock_id) {
    frame->DockControlBar(bar, landing->dock_id, landing->place);
  } else {
    frame->FloatControlBar(bar, landing->place.TopLeft(), CBRS_ALIGN_TOP);
  }
}

void ToggleDocking(CControlBar& bar) {
  CFrameWnd* frame = bar.GetDockingFrame();
  if (!frame) return;
  if (bar.IsFloating()) return frame->DockControlBar(bar, bar.last_dock_id_);
  const CPoint position = bar.floating_window_ ? bar.floating_window_->GetWindowRect().TopLeft()
                                               : bar.GetWindowRect().TopLeft() + kFirstFloatOffset;
  frame->FloatControlBar(bar, position, CBRS_ALIGN_TOP);
}
