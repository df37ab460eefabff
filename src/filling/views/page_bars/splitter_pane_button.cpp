/*
 * Turns the pages of one splitter row when the mouse button goes down; an icon other than
 * IDI_PREVIOUS_PAGE means the next page, and a parent that is no FORMS_SPLITTER means nothing
 * happens.
 */
#include "filling/views/page_bars/splitter_pane_button.h"

#include "filling/views/page_bars/form_splitter.h"
#include "resources/views_ids.h"

CSplitterPaneButton::CSplitterPaneButton(int row, UINT icon_id) : row_(row) { SetIcons(icon_id); }

bool CSplitterPaneButton::Create(FORMS_SPLITTER& splitter, UINT id) {
  return CIconButton::Create(WS_CHILD, {0, 0, 1, 1}, splitter.hwnd(), id);
}

void CSplitterPaneButton::OnLButtonDown(UINT, CPoint) {
  auto* splitter = dynamic_cast<FORMS_SPLITTER*>(GetParent());
  if (!splitter) return;
  icon_id() == IDI_PREVIOUS_PAGE ? splitter->PreviousPage(row_) : splitter->NextPage(row_);
}
