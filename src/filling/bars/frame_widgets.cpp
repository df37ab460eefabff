#include "filling/bars/frame_widgets.h"

#include "filling/views/base_view.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/documents/frame_window.h"
#include "resources/application_ids.h"

namespace {

template <class Widget, UINT kMessageName>
Widget* AskFrame(const CWnd* origin) {
  static const UINT message = RegisterStringMessage(kMessageName);
  void* answer = nullptr;
  const auto ask = [&](const CWnd* window) { window->SendMessage(message, 0, reinterpret_cast<LPARAM>(&answer)); };

  // With several forms in a browser, the main window is the frame of only one of them.
  const CWnd* frame = origin && !origin->IsFrameWnd() ? origin->GetParentFrame() : origin;
  if (!frame && AfxGetMainWnd()) ask(AfxGetMainWnd());
  for (; frame && !answer; frame = frame->GetParentFrame()) ask(frame);
  return static_cast<Widget*>(answer);
}

}  // namespace

UINT RegisterStringMessage(UINT string_id) { return RegisterWindowMessage(LoadText(string_id).c_str()); }

UINT GetPageScrollBarMessage() {
  static const UINT message = RegisterStringMessage(IDS_GET_PAGE_SCROLL_BAR_MESSAGE);
  return message;
}

UINT GetWheelRollMessage() {
  static const UINT message = RegisterWindowMessage("MSWHEEL_ROLLMSG");
  return message;
}

STDTOOLBAR* GetStandardToolBar(const CWnd* origin) {
  return AskFrame<STDTOOLBAR, IDS_GET_STANDARD_TOOLBAR_MESSAGE>(origin);
}

FORMATTOOL* GetFormatToolBar(const CWnd* origin) {
  return AskFrame<FORMATTOOL, IDS_GET_FORMAT_TOOLBAR_MESSAGE>(origin);
}

QLStatusBar* GetStatusBar(const CWnd* origin) { return AskFrame<QLStatusBar, IDS_GET_STATUS_BAR_MESSAGE>(origin); }

IFillTipEnvironment* GetFillTipEnvironment(const CWnd* origin) {
  return AskFrame<IFillTipEnvironment, IDS_GET_AUTOHELP_MESSAGE>(origin);
}

void CWidgetList::Add(void* object, UINT message) {
  if (message != 0) widgets_.push_back({message, object});
}

void* CWidgetList::Find(UINT message) const {
  for (const WidgetInfo& widget : widgets_) {
    if (widget.message == message) return widget.object;
  }
  return nullptr;
}

bool CWidgetList::Answer(UINT message, LPARAM answer_address) const {
  return answer_address && (*reinterpret_cast<void**>(answer_address) = Find(message));
}

std::optional<LRESULT> AnswerFrameMessage(CFrameWnd& frame, const CWidgetList& widgets, WheelZoom zoom, UINT message,
                                          WPARAM wparam, LPARAM lparam) {
  if (message == WM_MOUSEWHEEL || message == GetWheelRollMessage()) {
    auto* view = dynamic_cast<FBASEVIEW*>(frame.GetActiveFrame()->GetActiveView());
    return view && view->OnMouseWheel(message != WM_MOUSEWHEEL, zoom == WheelZoom::Forbidden, wparam, lparam);
  }
  if (message == WM_SETTINGCHANGE && wparam == SPI_SETWHEELSCROLLLINES) ResetWheelScrollLines();
  if (widgets.CanAnswer(message)) return widgets.Answer(message, lparam);
  return std::nullopt;
}
