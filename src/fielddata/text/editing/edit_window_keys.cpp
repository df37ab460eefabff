/*
 * Turns keys into edits, caret moves and list choices. PreTranslateMessage sees a message first
 * and offers shortcuts, help and page keys to the owner; what it answers with false goes on to
 * OnKeyDown and OnChar. There the list takes its keys before the text does. Edits end in
 * AfterEdit, which puts the list out of step, while TakeListSelection sets the text from the list
 * and keeps both in step.
 */
#include "fielddata/text/editing/drop_down_list.h"
#include "fielddata/text/editing/edit_window.h"
#include "fielddata/text/editing/editor_dc.h"
#include "fielddata/text/editing/text_engine.h"
#include "fielddata/text/editing/tip_target.h"

namespace {

constexpr UINT kDeleteCharacter = 127;  // What Ctrl+Backspace types.

// The high bit of the state, which makes it negative, means down; the low bit is only the toggle.
bool IsDown(int key) { return GetKeyState(key) < 0; }

KeyStroke ReadStroke(UINT key) { return {IsDown(VK_MENU), IsDown(VK_CONTROL), IsDown(VK_SHIFT), key}; }

bool IsShortcut(const KeyStroke& stroke) {
  // Pressing Ctrl itself arrives as a key with Ctrl down. For Ctrl+C the first message is
  // therefore no shortcut, and the second is.
  const bool is_modifier = stroke.key == VK_MENU || stroke.key == VK_CONTROL || stroke.key == VK_SHIFT;
  return (stroke.control || stroke.alt) && !is_modifier;
}

}  // namespace

// TakeListSelection does not ask this, so the list's values still get into a list-only editor.
bool TEXTEDITWND::AcceptsInput() const { return IsOpen() && !(list_ && list_->IsListOnly()); }

bool TEXTEDITWND::PreTranslateMessage(MSG& message) {
  if (!IsOpen()) return false;
  const auto key = static_cast<UINT>(message.wParam);
  switch (message.message) {
    case WM_KEYDOWN:
      if (key == VK_ESCAPE) return HandleListKey(key);
      if (key == VK_F1) {
        const TEXTLINE& line = engine_->GetCaretLine();
        const CRect twips(0, line.GetTop(), engine_->GetLayout().GetBox().cx, line.GetBottom());
        const CRect screen_rect = ClientToScreen(GetDrawTarget().LPtoDP(twips));
        owner_.OnHelp(hwnd(), screen_rect);
        return true;
      }
      return IsShortcut(ReadStroke(key)) && owner_.OnCtrlKey(ReadStroke(key));
    case WM_KEYUP:
      if (key != VK_PRIOR && key != VK_NEXT) return false;
      owner_.OnPageKeyUp(key, LOWORD(message.lParam), HIWORD(message.lParam));
      return true;
    case WM_SYSKEYDOWN:
      return owner_.OnSysKey(ReadStroke(key));
    case WM_SYSCHAR:
      return owner_.OnCtrlKey(ReadStroke(key));
    case WM_SYSKEYUP:
      if (!list_ || (key != VK_UP && key != VK_DOWN)) return false;
      list_->Toggle();
      return true;
    default:
      return false;
  }
}

void TEXTEDITWND::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (!IsOpen()) return;
  // Tab comes before the other checks, so that it also leaves a list-only editor.
  if (key == VK_TAB) return owner_.OnTabKey(IsDown(VK_SHIFT));
  if (HandleListKey(key) || !AcceptsInput()) return;
  switch (key) {
    case VK_BACK:
      return Delete(IsDown(VK_CONTROL) ? &TEXTENGINE::DeletePreviousWord : &TEXTENGINE::DeleteBackward);
    case VK_DELETE:
      return OnDeleteKey();
    case VK_RETURN:
      return AfterEdit(engine_->InsertChar('\n'));
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
      return MoveCaret(key);
    default:
      return CWnd::OnKeyDown(key, repeat, flags);
  }
}

void TEXTEDITWND::OnChar(UINT character, UINT, UINT) {
  const auto byte = static_cast<unsigned char>(character);
  // Backspace, Tab and Enter also arrive here, as 8, 9 and 13, after OnKeyDown has dealt with
  // them; the lower limit keeps them out of the text. The byte is unsigned so that 233, which
  // would be -23 if signed, passes.
  if (AcceptsInput() && byte >= ' ' && byte != kDeleteCharacter) AfterEdit(engine_->InsertChar(byte));
}

void TEXTEDITWND::MoveCaret(UINT key) {
  const CaretKey caret_key{key, IsDown(VK_CONTROL), IsDown(VK_SHIFT)};
  const bool moved = engine_->HandleKey(caret_key, GetDrawTarget().target());
  ReportState();
  // Scrolling may lead the owner to delete the window. The owner is asked for a neighbouring cell
  // only if the editor survives and the caret could not move.
  const Watched<TEXTEDITWND> self(this);
  RefreshAndScroll();
  if (moved || !self) return;
  if (key == VK_UP) return owner_.MoveToCellAbove();
  if (key == VK_DOWN) return owner_.MoveToCellBelow();
}

void TEXTEDITWND::Delete(bool (TEXTENGINE::*without_selection)()) {
  if (!AcceptsInput()) return;
  // A selection takes precedence: Backspace, Delete and Ctrl+Backspace then remove just that.
  const bool changed = engine_->HasSelection() ? engine_->DeleteSelection() : (*engine_.*without_selection)();
  if (changed) ReportState();
  AfterEdit(changed);
}

void TEXTEDITWND::AfterEdit(bool changed) {
  if (!changed) return;
  covers_same_text_ = false;
  if (list_) list_->DropSelection();
  RefreshAndScroll();
}

void TEXTEDITWND::ReportState() {
  owner_.OnCharFormatChanged(engine_->GetFormat());
  owner_.OnSelectionChanged(engine_->HasSelection());
}

void TEXTEDITWND::SetOptions(const ListOptions& options) {
  list_ = std::make_unique<DropDownList>(*this, options, device_.zoom, [this] { TakeListSelection(); });
  list_->Match(std::string(engine_->GetText()));
  list_->Show(true);
  engine_->SelectAll();
  Refresh();
}

bool TEXTEDITWND::HandleListKey(UINT key) {
  if (!list_) return false;
  switch (key) {
    case VK_ESCAPE:
      list_->Show(false);
      return true;
    case VK_RETURN:
      TakeListSelection();
      return true;
    case VK_UP:
    case VK_DOWN:
      // In step with the second of three entries, Down takes the third into the text. Out of step,
      // the first press only looks the text up, or falls back to entry 0, and leaves the text
      // alone.
      if (list_->IsInStep()) {
        list_->MoveSelection(key == VK_UP ? -1 : 1);
        TakeListSelection();
      } else {
        list_->Match(std::string(engine_->GetText()), 0);
      }
      return true;
    default:
      return false;
  }
}

void TEXTEDITWND::TakeListSelection() {
  if (const std::optional<std::string> value = list_->GetSelection()) {
    covers_same_text_ = false;
    engine_->ReplaceAll(*value);
    engine_->SelectAll();
    // Match follows the new text so that the next arrow key moves on from this entry. AfterEdit is
    // not used, as it would drop the list's selection.
    list_->Match(*value);
    Refresh();
  }
  list_->Show(false);
}
