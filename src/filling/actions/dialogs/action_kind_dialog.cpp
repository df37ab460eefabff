/*
 * Shows the kinds of action in a pop-up list and makes a new action of the chosen kind. Each line
 * carries its text id as item data, and OnOK looks that id up in kKinds to find the code to
 * create. The action gets its parameters before the dialog ends, and TakeAction then hands it
 * over; after a cancel there is none.
 */
#include "filling/actions/dialogs/action_kind_dialog.h"

#include <algorithm>

#include "filling/actions/action_edit.h"
#include "framework/windows/list_controls.h"
#include "model/document/scripting_hooks.h"
#include "model/objects/buttons/actions/string_action.h"
#include "resources/filling_ids.h"

namespace {

struct KindEntry {
  UINT text_id;
  ActionCode code;
};

// The text ids must differ from one another, because OnOK takes the first entry that matches.
constexpr KindEntry kKinds[] = {
    {IDS_ACTION_PRINT, ActionCode::Print},
    {IDS_ACTION_CLOSE, ActionCode::Close},
    {IDS_ACTION_INIT_FIELDS, ActionCode::InitFields},
    {IDS_ACTION_VALIDATE, ActionCode::Validate},
    {IDS_ACTION_FAX, ActionCode::Fax},
    {IDS_ACTION_EXPORT, ActionCode::Export},
    {IDS_ACTION_IMPORT, ActionCode::Import},
    {IDS_ACTION_EMAIL, ActionCode::Email},
    {IDS_ACTION_OPEN_FORM, ActionCode::OpenForm},
    {IDS_ACTION_SET_FIELD, ActionCode::SetField},
    {IDS_ACTION_ATTACH_FILE, ActionCode::AttachFile},
    {IDS_ACTION_NAVIGATE, ActionCode::Navigate},
    {IDS_ACTION_SUBMIT, ActionCode::Submit},
};

}  // namespace

CActionKindDlg::CActionKindDlg(FDOCUMENT& document, const CRect& screen_rect, HWND parent)
    : CDialog(IDD_ACTION_KIND, parent), document_(document), screen_rect_(screen_rect) {}

const MessageMap& CActionKindDlg::GetMessageMap() const {
  static const MessageMap map = CDialog::GetMessageMap().With({
      on::Control(LBN_DBLCLK, IDC_ACTION_KINDS, &CActionKindDlg::OnOK),
  });
  return map;
}

bool CActionKindDlg::OnInitDialog() {
  CListBox list(GetDlgItem(IDC_ACTION_KINDS));
  for (const KindEntry& kind : kKinds) {
    if (kind.code == ActionCode::AttachFile && !SDKEnhValid()) continue;  // Attachments need the script layer.
    // The id is attached at the index AddString returns, so it stays with its text even if a kind
    // was skipped or the list sorts its lines.
    list.SetItemData(list.AddString(FormatKindText(kind.text_id)), kind.text_id);
  }
  Place();
  return true;
}

// Over the given rectangle, but never so small that a control is cut off. The list takes the room that is gained.
void CActionKindDlg::Place() {
  const CSize needed = GetWindowRect().Size();
  // Width and height grow separately and never shrink: a dialog of 100 by 150 over a rectangle of
  // 120 by 90 gains 20 by 0 and becomes 120 by 150.
  const CSize gain(std::max(0, screen_rect_.Width() - int{needed.cx}),
                   std::max(0, screen_rect_.Height() - int{needed.cy}));
  MoveWindow({screen_rect_.TopLeft(), CSize(needed.cx + gain.cx, needed.cy + gain.cy)});

  const auto adjust = [this](int id, CSize shift, CSize growth) {
    CRect rect;
    ::GetWindowRect(GetDlgItem(id), &rect);
    // GetWindowRect answers in screen coordinates, but a child window is moved in its parent's
    // client coordinates.
    const CPoint corner = ScreenToClient(rect.TopLeft()) + shift;
    ::MoveWindow(GetDlgItem(id), corner.x, corner.y, rect.Width() + growth.cx, rect.Height() + growth.cy, FALSE);
  };
  // The list grows by the whole gain, OK follows the bottom edge, and Cancel follows the bottom
  // right corner.
  adjust(IDC_ACTION_KINDS, {}, gain);
  adjust(IDOK, {0, gain.cy}, {});
  adjust(IDCANCEL, gain, {});
}

void CActionKindDlg::OnOK() {
  const CListBox list(GetDlgItem(IDC_ACTION_KINDS));
  if (list.GetCurSel() < 0) return;
  const auto text_id = static_cast<UINT>(list.GetItemData(list.GetCurSel()));
  // The id came from kKinds when the list was filled, so the search finds an entry.
  std::unique_ptr<BUTTON_ACTION> action =
      BUTTON_ACTION::Create(std::ranges::find(kKinds, text_id, &KindEntry::text_id)->code);
  // Cancelling the parameters drops the new action and leaves the pop-up open for another choice.
  if (!EditAction(*action, document_)) return;
  action_ = std::move(action);
  CDialog::OnOK();
}
