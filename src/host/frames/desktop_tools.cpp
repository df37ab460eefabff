/*
 * Handles the toolbar, math tool and help commands on behalf of the frame that owns this object.
 * The bars may be docked in a different frame from that one, so the handlers ask a bar for its
 * docking frame before showing, floating or laying it out. A bar without a window is passed over.
 */
#include "host/frames/desktop_tools.h"

#include "filling/bars/frame_widgets.h"
#include "filling/math_tool/math_tool.h"
#include "framework/base/library_call.h"
#include "framework/documents/application.h"
#include "framework/documents/frame_window.h"
#include "host/dialogs/toolbars_dialog.h"
#include "resources/application_ids.h"
#include "resources/command_ids.h"
#include "resources/framework_ids.h"

namespace {

constexpr CSize kRescuedBarOffset(32, 32);

}  // namespace

DesktopTools::DesktopTools(CFrameWnd& frame) : frame_(frame) {}

// Defined here because deleting the math tool needs its full type, which the header only declares.
DesktopTools::~DesktopTools() = default;

void DesktopTools::SetMathTool(std::unique_ptr<MATHTOOL> tool) { math_tool_ = std::move(tool); }

// The list is given the math tool's pointer as it stands now, so SetMathTool has to be called
// first. The toolbars are members and can be registered before their windows exist.
void DesktopTools::RegisterWidgets(CWidgetList& widgets) {
  widgets.Add(&standard_bar_, RegisterStringMessage(IDS_GET_STANDARD_TOOLBAR_MESSAGE));
  widgets.Add(&format_bar_, RegisterStringMessage(IDS_GET_FORMAT_TOOLBAR_MESSAGE));
  widgets.Add(math_tool_.get(), RegisterStringMessage(IDS_GET_MATH_TOOL_MESSAGE));
}

const MessageMap& DesktopTools::GetMessageMap() const {
  static const MessageMap map = CCmdTarget::GetMessageMap().With({
      on::Command(ID_VIEW_TOOLBAR, &DesktopTools::ToggleControlBar),
      on::Command(ID_VIEW_FORMAT_TOOLBAR, &DesktopTools::ToggleControlBar),
      on::Command(ID_TOGGLE_FORMAT_TOOLBAR, &DesktopTools::ToggleControlBar),
      on::Update(ID_VIEW_TOOLBAR, &DesktopTools::OnUpdateControlBarMenu),
      on::Update(ID_VIEW_FORMAT_TOOLBAR, &DesktopTools::OnUpdateControlBarMenu),
      on::Command(ID_TOOLBARS, &DesktopTools::OnToolbars),
      on::Command(ID_MATH_TOOL_CLOSED, &DesktopTools::OnMathToolClosed),
      on::Command(ID_HELP_INDEX, &DesktopTools::OnHelp),
      on::CommandRange(ID_HELP_USING, ID_DEFAULT_HELP, &DesktopTools::OnHelp),
  });
  return map;
}

bool DesktopTools::OnCmdMsg(const Command& command) {
  // The window check keeps commands from a bar that has not been created.
  return (format_bar_.hwnd() && format_bar_.OnCmdMsg(command)) || CCmdTarget::OnCmdMsg(command);
}

// Any id but ID_VIEW_TOOLBAR means the format bar, which lets its two commands share the handler.
QLToolBar& DesktopTools::BarOf(UINT command) {
  if (command == ID_VIEW_TOOLBAR) return standard_bar_;
  return format_bar_;
}

void DesktopTools::ToggleControlBar(UINT command) {
  QLToolBar& bar = BarOf(command);
  CFrameWnd* docking_frame = bar.hwnd() ? bar.GetDockingFrame() : nullptr;
  if (!docking_frame) return;

  // A hidden bar whose place the frame has since left would come back out of reach.
  const bool show = !bar.IsVisible();
  const CRect frame_rect = frame_.GetWindowRect();
  // With the frame at 100,100 to 900,700 and the bar at 1000,120 to 1300,150, the rectangles do
  // not meet, so the bar floats at 132,132. In place the test is left out, as the bar does not lie
  // in this frame.
  if (show && !frame_.IsInPlaceFrame() && !bar.IsFloating() && (bar.GetWindowRect() & frame_rect).IsRectEmpty()) {
    docking_frame->FloatControlBar(bar, frame_rect.TopLeft() + kRescuedBarOffset, CBRS_ALIGN_TOP);
  }
  docking_frame->ShowControlBar(bar, show);
}

void DesktopTools::OnUpdateControlBarMenu(CCmdUI& item) {
  item.Enable();
  item.SetCheck(BarOf(item.id()).IsVisible());
}

void DesktopTools::OnToolbars() {
  RunToolbarsDialog(frame_);
  frame_.RecalcLayout();
  // In place, the bars are in the container's frame.
  CFrameWnd* docking_frame = standard_bar_.hwnd() ? standard_bar_.GetDockingFrame() : nullptr;
  if (docking_frame && docking_frame != &frame_) docking_frame->RecalcLayout();
}

// The tool says so from inside its own handler.
void DesktopTools::OnMathToolClosed() {
  // The release empties the pointer at once, while the object lives on until the queued function
  // deletes it. Deleting it here would destroy the tool beneath its own running handler. If there
  // is no tool, the function deletes null, which does nothing.
  AfterLibraryCall([closed = math_tool_.release()] { delete closed; });
}

void DesktopTools::OnHelp(UINT command) {
  CWinApp& application = *AfxGetApp();
  if (command == ID_HELP_USING) return application.OnHelpUsing();
  if (command == ID_HELP) return application.OnHelp();
  if (command == ID_CONTEXT_HELP) return frame_.OnContextHelp();
  // The index also serves every id in the help range that is not picked out above.
  application.OnHelpIndex();
}
