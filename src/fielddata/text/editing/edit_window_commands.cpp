/*
 * Runs the clipboard and delete commands and the menu of the right mouse button. A chosen menu
 * entry goes through OnCmdMsg and the message map to its handler. Deletions all pass through
 * Delete, and insertions all end in AfterInsertion, which reports, repaints and warns. The update
 * handlers grey out commands by much the same conditions as the handlers check themselves.
 */
#include "fielddata/text/editing/edit_window.h"
#include "fielddata/text/editing/text_clipboard.h"
#include "fielddata/text/editing/text_engine.h"
#include "framework/base/handle.h"
#include "framework/base/module.h"
#include "framework/commands/command_ui.h"
#include "framework/windows/message_box.h"
#include "resources/command_ids.h"
#include "resources/framework_ids.h"
#include "resources/text_ids.h"

const MessageMap& TEXTEDITWND::GetMessageMap() const {
  // Built at the first call and shared by all editors, which works because it holds pointers to
  // methods and not to objects.
  static const MessageMap map = CWnd::GetMessageMap().With({
      on::Message(WM_MOVE, &TEXTEDITWND::OnMove),
      on::Command(ID_EDIT_COPY, &TEXTEDITWND::Copy),
      on::Command(ID_EDIT_CUT, &TEXTEDITWND::OnCut),
      on::Command(ID_EDIT_PASTE, &TEXTEDITWND::OnPaste),
      on::Command(ID_EDIT_CLEAR, &TEXTEDITWND::OnClear),
      on::Command(ID_DELETE_SELECTION, &TEXTEDITWND::OnDeleteKey),
      on::Update(ID_EDIT_COPY, &TEXTEDITWND::OnUpdateCopy),
      on::Update(ID_EDIT_CUT, &TEXTEDITWND::OnUpdateCut),
      on::Update(ID_EDIT_CLEAR, &TEXTEDITWND::OnUpdateCut),
      on::Update(ID_EDIT_PASTE, &TEXTEDITWND::OnUpdatePaste),
  });
  return map;
}

// The menu's commands are this editor's, whichever form's frame is the main window.
void TEXTEDITWND::OnRButtonUp(UINT, CPoint point) {
  if (!AcceptsInput()) return;
  const CMenu menus(LoadMenu(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDR_EDITOR_MENU)));
  const HMENU menu = GetSubMenu(menus, 0);
  UpdateMenuItems(menu, *this);

  // The menu runs its own message loop, in which the window may be deleted, so self is tested
  // before any member is used. The command is 0 when the menu is dismissed.
  const Watched<TEXTEDITWND> self(this);
  const CPoint place = ClientToScreen(point);
  const UINT command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, place.x, place.y, 0, hwnd(), nullptr);
  if (self && command) OnCmdMsg({command});
}

// Asks for IsOpen and not AcceptsInput, so a list-only editor can be copied from. OnCut deletes
// nothing when this answers false.
bool TEXTEDITWND::Copy() {
  return IsOpen() && engine_->HasSelection() &&
         CopyTextToClipboard(hwnd(), engine_->GetLayout().GetBuffer(), engine_->GetSelection());
}

void TEXTEDITWND::OnCut() {
  if (Copy()) OnClear();
}

void TEXTEDITWND::OnClear() { Delete(&TEXTENGINE::DeleteSelection); }

void TEXTEDITWND::OnDeleteKey() { Delete(&TEXTENGINE::DeleteForward); }

void TEXTEDITWND::OnPaste() {
  if (!AcceptsInput()) return;
  const std::optional<ClipboardText> pasted = ReadClipboardText(hwnd(), accept_formatted_);
  if (!pasted) return;
  if (!pasted->formatted) return InsertText(pasted->text);
  AfterInsertion(engine_->InsertFormattedText(pasted->text) == TEXTENGINE::Inserted::All);
}

void TEXTEDITWND::InsertText(std::string_view text) {
  if (AcceptsInput()) AfterInsertion(engine_->InsertText(text) == TEXTENGINE::Inserted::All);
}

void TEXTEDITWND::AfterInsertion(bool complete) {
  // What did fit stays in the text, and is reported and painted before the message comes up.
  ReportState();
  AfterEdit(true);
  if (complete) return;
  ShowMessage(IDS_TEXT_NOT_ALL_INSERTED);
  BeepForOverflow();
}

void TEXTEDITWND::OnUpdateCopy(CCmdUI& command) { command.Enable(IsOpen() && engine_->HasSelection()); }

void TEXTEDITWND::OnUpdateCut(CCmdUI& command) { command.Enable(AcceptsInput() && engine_->HasSelection()); }

void TEXTEDITWND::OnUpdatePaste(CCmdUI& command) { command.Enable(AcceptsInput() && ClipboardHasText()); }
