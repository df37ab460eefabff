#include "filling/views/page_bars/form_splitter.h"

#include "filling/views/fill_view.h"
#include "filling/views/page_bars/splitter_pane_button.h"
#include "resources/views_ids.h"

namespace {

constexpr int kButtonHeight = 16;

}  // namespace

FORMS_SPLITTER::FORMS_SPLITTER() = default;

FORMS_SPLITTER::~FORMS_SPLITTER() = default;

FBASEVIEW* FORMS_SPLITTER::GetFormPane(int row, int column) const {
  return dynamic_cast<FBASEVIEW*>(GetPane(row, column));
}

bool FORMS_SPLITTER::CreateScrollBarCtrl(int row) {
  return (page_buttons_[0] || CreatePageButtons()) && CSplitterWnd::CreateScrollBarCtrl(row);
}

bool FORMS_SPLITTER::CreatePageButtons() {
  for (int i = 0; i < std::ssize(page_buttons_); ++i) {
    page_buttons_[i] = std::make_unique<CSplitterPaneButton>(i / 2, i % 2 == 0 ? IDI_PREVIOUS_PAGE : IDI_NEXT_PAGE);
    if (!page_buttons_[i]->Create(*this, IDC_PANE_BUTTON_FIRST + i)) return false;
  }
  return true;
}

void FORMS_SPLITTER::PlaceScrollBar(int row, const CRect& rect) {
  int top = rect.bottom - 2 * kButtonHeight;
  CSplitterWnd::PlaceScrollBar(row, {rect.left, rect.top, rect.right, top});
  for (const int index : {2 * row, 2 * row + 1}) {
    page_buttons_[index]->MoveWindow({rect.left, top, rect.right + 1, top + kButtonHeight});
    page_buttons_[index]->ShowWindow(SW_SHOWNA);
    top += kButtonHeight;
  }
}

void FORMS_SPLITTER::DeleteRow(int row) {
  CSplitterWnd::DeleteRow(row);
  for (const int index : {2, 3}) page_buttons_[index]->ShowWindow(SW_HIDE);
}

// The pane that went may have held the current field. The values are as unsaved as they were.
void FORMS_SPLITTER::DeleteColumn(int column) {
  if (GetColumnCount() == 1) return;
  CSplitterWnd::DeleteColumn(column);
  if (auto* view = dynamic_cast<FFILLVIEW*>(GetPane(0, 0))) view->ActivateFirstField(ModifiedFlags::Keep);
}

void FORMS_SPLITTER::PreviousPage(int row) {
  for (int column = 0; column < GetColumnCount(); ++column) {
    if (FBASEVIEW* pane = GetFormPane(row, column)) pane->PreviousPage();
  }
  ScrollRow(row, SB_TOP);
}

void FORMS_SPLITTER::NextPage(int row) {
  bool turned = false;
  for (int column = 0; column < GetColumnCount(); ++column) {
    FBASEVIEW* pane = GetFormPane(row, column);
    if (!pane) continue;
    const int before = pane->GetCurrentPage();
    pane->NextPage();
    turned |= pane->GetCurrentPage() != before;
  }
  ScrollRow(row, turned ? SB_TOP : SB_BOTTOM);
}

void FORMS_SPLITTER::ScrollRow(int row, UINT code) {
  SendMessage(WM_VSCROLL, code, reinterpret_cast<LPARAM>(GetRowScrollBar(row)));
}
