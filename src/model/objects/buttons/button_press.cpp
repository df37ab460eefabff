// Following the mouse while a button is held down.

#include "framework/windows/message_loop.h"
#include "framework/windows/scopes.h"
#include "model/drawing/draw_context.h"
#include "model/objects/buttons/button.h"
#include "model/objects/core/object_view.h"

namespace {

constexpr UINT kCaptureWindowId = 94;

// An invisible window over the button that holds the mouse for the length of a press. Messages are dispatched
// meanwhile, and any of them may close the form.
class PressTracker : public CWnd {
 public:
  PressTracker(FBUTTON& button, ObjectView& view) : button_(&button), view_(&view) {}

  // True when the mouse was released over the button, which then still exists.
  bool Track(const CRect& area) {
    if (!Create(nullptr, nullptr, WS_CHILD, area, view_->hwnd(), kCaptureWindowId)) return false;
    ShowPressed(true);
    const bool completed = WaitForRelease() && button_ && view_ && button_->IsPressed();
    ShowPressed(false);
    return completed;
  }

 private:
  bool WaitForRelease() {
    const CaptureScope capture(hwnd());
    for (MSG message; capture.held() && TakeMessage(message);) {
      if (capture.held() && message.message == WM_LBUTTONUP) return true;
      if (capture.held() && message.message == WM_MOUSEMOVE) {
        ShowPressed(IsOverButton(message));
      } else if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
        break;
      } else {
        DispatchMessage(&message);
      }
    }
    return false;
  }

  // Losing the capture posts nothing by itself, and the loop would go on waiting.
  void OnCaptureChanged(HWND) override { PostMessage(WM_NULL); }

  bool IsOverButton(const MSG& message) const {
    CPoint point = CPoint::FromParam(message.lParam);
    MapWindowPoints(message.hwnd, hwnd(), &point, 1);
    return GetClientRect().PtInRect(point);
  }

  void ShowPressed(bool pressed) {
    if (!button_ || button_->IsPressed() == pressed) return;
    button_->SetPressed(pressed);
    button_->Invalidate(view_);
  }

  Watched<FBUTTON> button_;
  Watched<ObjectView> view_;
};

}  // namespace

bool FBUTTON::TrackPress(ObjectView& view, const DRAWCONTEXT& context) {
  return PressTracker(*this, view).Track(context.PageToDevice(GetBounds()));
}
