// The form view's message map, and its commands for pages, zoom and tools.

#include <algorithm>

#include "filling/bars/frame_widgets.h"
#include "filling/bars/standard_toolbar.h"
#include "filling/math_tool/math_tool.h"
#include "filling/views/base_view.h"
#include "filling/views/page_bars/form_splitter.h"
#include "filling/views/page_bars/go_to_page_dialog.h"
#include "framework/base/text.h"
#include "framework/commands/command_ui.h"
#include "model/document/form_document.h"
#include "resources/command_ids.h"

namespace {

struct FixedZoom {
  UINT command;
  int percent;
};

// OnFixedZoom looks its percentage up here, so a zoom command that the message map sends there
// needs an entry.
constexpr FixedZoom kFixedZooms[] = {{ID_ZOOM_10, 10},   {ID_ZOOM_25, 25},   {ID_ZOOM_50, 50},  {ID_ZOOM_75, 75},
                                     {ID_ZOOM_100, 100}, {ID_ZOOM_150, 150}, {ID_ZOOM_200, 200}};

// The menus are shared with editions of the product that have these.
constexpr UINT kCommandsNotInMenus[] = {
    ID_CONNECTIONS, ID_TOGGLE_CONTROL_TOOLBAR, ID_BATCH_PRINT, ID_EXPORT_CONTENTS, ID_SPELLING, ID_THESAURUS};

}  // namespace

const MessageMap& FBASEVIEW::GetMessageMap() const {
  // Built on the first call and shared by all form views. It extends the base class's map, which
  // goes on handling its own commands.
  static const MessageMap map = CView::GetMessageMap().With({
      on::Command(ID_NEXT_PAGE, &FBASEVIEW::NextPage),
      on::Update(ID_NEXT_PAGE, &FBASEVIEW::OnUpdateNextPage),
      on::Command(ID_PREVIOUS_PAGE, &FBASEVIEW::PreviousPage),
      on::Update(ID_PREVIOUS_PAGE, &FBASEVIEW::OnUpdatePreviousPage),
      on::Command(ID_GO_TO_PAGE, &FBASEVIEW::OnGoToPage),
      on::Update(ID_GO_TO_PAGE, &FBASEVIEW::OnUpdateGoToPage),

      on::CommandRange(ID_ZOOM_25, ID_ZOOM_10, &FBASEVIEW::OnFixedZoom),
      on::Command(ID_ZOOM_50, &FBASEVIEW::OnFixedZoom),
      on::CommandRange(ID_ZOOM_IN, ID_ZOOM_OUT, &FBASEVIEW::OnZoomStep),
      on::Control(CBN_KILLFOCUS, ID_ZOOM_BOX, &FBASEVIEW::OnZoomBoxLeft),

      on::CommandRange(ID_BOLD, ID_UNDERLINE, &FBASEVIEW::OnStyle),
      on::UpdateRange(ID_BOLD, ID_UNDERLINE, &FBASEVIEW::OnUpdateStyle),
      on::CommandRange(ID_WORD_UNDERLINE, ID_DOUBLE_UNDERLINE, &FBASEVIEW::OnStyle),
      on::UpdateRange(ID_WORD_UNDERLINE, ID_DOUBLE_UNDERLINE, &FBASEVIEW::OnUpdateStyle),
      on::CommandRange(ID_COLOR_BLACK, ID_COLOR_AUTOMATIC, &FBASEVIEW::OnColor),
      on::Command(ID_TEXT_COLOR, &FBASEVIEW::OnColorPopup),
      on::Update(ID_TEXT_COLOR, &FBASEVIEW::OnUpdateFormatControl),
      on::Control(CBN_DROPDOWN, ID_SIZE_BOX, &FBASEVIEW::OnSizeBoxDropped),
      on::Control(CBN_KILLFOCUS, ID_SIZE_BOX, &FBASEVIEW::OnSizeBoxLeft),
      on::Control(CBN_KILLFOCUS, ID_FACE_BOX, &FBASEVIEW::OnFaceBoxLeft),
      on::UpdateRange(ID_SIZE_BOX, ID_FACE_BOX, &FBASEVIEW::OnUpdateFormatControl),

      on::Command(ID_MATH_TOOL, &FBASEVIEW::OnMathTool),
      on::Update(ID_MATH_TOOL, &FBASEVIEW::OnUpdateMathTool),
      on::Command(ID_WINDOW_SPLIT, &FBASEVIEW::OnSplit),
      on::Update(ID_WINDOW_SPLIT, &FBASEVIEW::OnUpdateSplit),
      on::Command(ID_PRINT_DIRECT, &FBASEVIEW::PrintDirect),

      on::Update(ID_INDICATOR_PAGE, &FBASEVIEW::OnUpdatePagePane),
      on::Update(ID_INDICATOR_POSITION, &FBASEVIEW::OnUpdateGeometryPane),
      on::Update(ID_INDICATOR_SIZE, &FBASEVIEW::OnUpdateGeometryPane),
  });
  return map;
}

bool FBASEVIEW::OnCmdMsg(const Command& command) {
  // Just the update of a menu item is caught. The same ids on a toolbar, or as commands to carry
  // out, go on to the base class. Answering true ends the routing, so that nothing else handles an
  // item that has been removed.
  if (command.ui && command.ui->menu() && std::ranges::count(kCommandsNotInMenus, command.id)) {
    RemoveCmdUIMenuItem(*command.ui);
    return true;
  }
  return CView::OnCmdMsg(command);
}

// Pages count from 1, so on page 5 of 5 the command is off. The handler needs a form document, as
// do the others here that ask for the page count.
void FBASEVIEW::OnUpdateNextPage(CCmdUI& command) { command.Enable(page_ < GetFormDocument()->GetPageCount()); }

void FBASEVIEW::OnUpdatePreviousPage(CCmdUI& command) { command.Enable(page_ > 1); }

void FBASEVIEW::OnGoToPage() {
  CGoToPageDlg dialog(hwnd(), page_, GetFormDocument()->GetPageCount());
  // The dialog runs a message loop of its own, during which the view's window can be destroyed, so
  // the handle is checked before the page is turned.
  if (dialog.DoModal() == IDOK && hwnd()) SetCurrentPage(dialog.page());
}

// A form of one page has nowhere else to go.
void FBASEVIEW::OnUpdateGoToPage(CCmdUI& command) { command.Enable(GetFormDocument()->GetPageCount() > 1); }

// The result of the search is used unchecked, so `id` must be in the table.
void FBASEVIEW::OnFixedZoom(UINT id) { SetZoom(std::ranges::find(kFixedZooms, id, &FixedZoom::command)->percent); }

void FBASEVIEW::OnZoomStep(UINT id) {
  // The step depends on the zoom before the change, so in and out do not cancel at the border: 100
  // goes out to 75, and 75 goes in to 85.
  const int step = zoom_ < 100 ? 10 : 25;
  // The clamp makes the last step shorter: 190 goes in to 200 rather than 215, and 10 stays at 10.
  SetZoom(std::clamp(id == ID_ZOOM_IN ? zoom_ + step : zoom_ - step, kMinZoom, kMaxZoom));
}

void FBASEVIEW::OnZoomBoxLeft() {
  STDTOOLBAR* toolbar = GetStandardToolBar(this);
  if (!toolbar) return;
  const int percent = toolbar->GetZoom();
  // The zoom box applies to the whole document, so the other panes follow as well. Views of other
  // kinds are passed over. SetZoom is virtual, so derived views do their own work too.
  for (CView* view : GetDocument()->views()) {
    if (auto* form_view = dynamic_cast<FBASEVIEW*>(view)) form_view->SetZoom(percent);
  }
}

void FBASEVIEW::SetMathTool(MATHTOOL* tool) { math_tool_ = tool; }

void FBASEVIEW::OnMathTool() {
  // Toggles the tool, and hands it this window so that it knows which view it is shown for.
  if (math_tool_) math_tool_->ShowForView(hwnd(), !math_tool_->IsShown());
}

void FBASEVIEW::OnUpdateMathTool(CCmdUI& command) {
  // Without a tool, or while it is expanded, the command is left as it came, neither enabled nor
  // checked here.
  if (!math_tool_ || math_tool_->IsExpanded()) return;
  command.Enable();
  command.SetCheck(math_tool_->IsShown());
}

void FBASEVIEW::OnSplit() {
  // Null when the view is not in a splitter or lies in a minimized window; OnUpdateSplit enables
  // the command by the same test.
  if (FORMS_SPLITTER* splitter = GetParentSplitter(false)) splitter->DoKeyboardSplit();
}

void FBASEVIEW::OnUpdateSplit(CCmdUI& command) { command.Enable(GetParentSplitter(false) != nullptr); }

void FBASEVIEW::OnUpdatePagePane(CCmdUI& command) {
  command.Enable(!previewing_);
  // During a preview the pane is disabled and keeps its old text.
  if (previewing_) return;
  // The pane's id is also the id of its label string. On page 2 of 5 the label is followed by " 2
  // of 5".
  command.SetText(LoadText(ID_INDICATOR_PAGE) + PrintText(" %d of %d", page_, GetFormDocument()->GetPageCount()));
}

// Does nothing here; derived views override it to set the command's state.
void FBASEVIEW::UpdateViewModeCommand(CCmdUI&) {}
