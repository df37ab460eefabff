#include "filling/math_tool/math_tool.h"

#include "filling/math_tool/special_field_dialog.h"
#include "framework/base/text.h"
#include "framework/documents/document.h"
#include "framework/documents/view.h"
#include "framework/windows/message_box.h"
#include "model/document/formula_bridge.h"
#include "model/objects/tables/cell.h"
#include "resources/bars_ids.h"
#include "resources/command_ids.h"
#include "resources/math_tool_ids.h"

namespace {

constexpr CRect kParkingPlace(CPoint(10000, 0), CSize(100, 100));

struct ButtonPicture {
  UINT control;
  UINT bitmap;
};

constexpr ButtonPicture kButtonPictures[] = {
    {IDC_MATH_COPY, IDB_COPY_SMALL},
    {IDC_MATH_PASTE, IDB_PASTE_SMALL},
    {IDC_MATH_FILL_DOWN, IDB_MATH_FILL_DOWN},
    {IDC_MATH_SUM, IDB_MATH_SUM},
    {IDC_MATH_SPECIAL_FIELD, IDB_SEND_SMALL},
    {IDC_MATH_EXPAND, IDB_MATH_TOOL_SMALL},
    {IDC_MATH_OPEN_FUNCTIONS, IDB_MATH_FUNCTIONS},
    {IDC_MATH_CLEAR, IDB_CLEAR_SMALL},
    {IDOK, IDB_MATH_ACCEPT},
    {IDCANCEL, IDB_MATH_CANCEL},
};

bool HasCellBelow(const FFIELD* field) {
  const auto* cell = dynamic_cast<const FCELL*>(field);
  return cell && cell->GetCellBelow();
}

}  // namespace

MATHTOOL::MATHTOOL(HWND frame, HWND view, CCINTERFACE& formulas)
    : CDialog(IDD_MATH_TOOL, frame), view_(view), formulas_(&formulas) {}

const MessageMap& MATHTOOL::GetMessageMap() const {
  static const MessageMap map = CDialog::GetMessageMap().With({
      on::Message(WM_MOVE, &MATHTOOL::OnMove),
      on::CommandRange(IDC_MATH_KEY_7, IDC_MATH_KEY_OPEN, &MATHTOOL::InsertKey),
      on::CommandRange(IDC_MATH_KEY_1, IDC_MATH_KEY_TIMES, &MATHTOOL::InsertKey),
      on::Command(IDC_MATH_COPY, &MATHTOOL::CopyFormula),
      on::Command(IDC_MATH_PASTE, &MATHTOOL::PasteFormula),
      on::Command(IDC_MATH_FILL_DOWN, &MATHTOOL::FillDown),
      on::Command(IDC_MATH_SUM, &MATHTOOL::InsertSum),
      on::Command(IDC_MATH_SPECIAL_FIELD, &MATHTOOL::OnSpecialField),
      on::Command(IDC_MATH_EXPAND, &MATHTOOL::ToggleExpanded),
      on::Command(IDC_MATH_OPEN_FUNCTIONS, &MATHTOOL::OpenFunctionList),
      on::Command(IDC_MATH_CLEAR, &MATHTOOL::ClearFormula),
      on::Control(EN_SETFOCUS, IDC_MATH_FORMULA, &MATHTOOL::OnFormulaFocused),
      on::Control(LBN_SELCHANGE, IDC_MATH_FUNCTIONS, &MATHTOOL::InsertChosenFunction),
      on::Control(LBN_DBLCLK, IDC_MATH_FUNCTIONS, &MATHTOOL::FocusFormula),
  });
  return map;
}

bool MATHTOOL::OnInitDialog() {
  edit_.SubclassDlgItem(IDC_MATH_FORMULA, *this);
  function_list_.SubclassDlgItem(IDC_MATH_FUNCTIONS, *this);
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i].SubclassDlgItem(kButtonPictures[i].control, *this);
    buttons_[i].SetBitmap(kButtonPictures[i].bitmap);
  }
  ExtendTo(IDC_MATH_COLLAPSED_MARKER);
  ShowCurrentField();
  Park();
  return false;
}

// The message loop may be another program's, which knows nothing of this dialog.
bool MATHTOOL::PreTranslateMessage(MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  if (message.wParam == VK_TAB) {
    SendMessage(WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0);
  } else if (message.wParam == VK_RETURN) {
    OnOK();
  } else if (message.wParam == VK_ESCAPE) {
    OnCancel();
  } else {
    return false;
  }
  return true;
}

bool MATHTOOL::IsShown() const { return hwnd() && GetWindowRect().left != kParkingPlace.left; }

bool MATHTOOL::IsExpanded() const { return IsShown() && BottomOf(IDC_MATH_EXPANDED_MARKER) <= GetWindowRect().bottom; }

void MATHTOOL::ShowForView(HWND view, bool show) {
  if (view != view_) return;
  SetExpanded(false);
  if (!show || IsIconic(view_) || IsIconic(parent())) return Park();
  MoveWindow(saved_rect_);
  ShowWindow(SW_SHOWNOACTIVATE);
}

void MATHTOOL::SetExpanded(bool expand) {
  if (!IsShown() || expand == IsExpanded()) return;
  UpdateWindow();
  ExtendTo(expand ? IDC_MATH_EXPANDED_MARKER : IDC_MATH_COLLAPSED_MARKER);
  UpdateControls(!expand);
  SaveRect();
  if (!expand) return;
  ::SendMessage(parent(), WM_COMMAND, ID_MATH_TOOL_EXPANDED, 0);
  FocusFormula();
}

void MATHTOOL::ToggleExpanded() { SetExpanded(!IsExpanded()); }

int MATHTOOL::BottomOf(int marker) const {
  CRect rect;
  ::GetWindowRect(GetDlgItem(marker), &rect);
  return rect.bottom;
}

void MATHTOOL::ExtendTo(int marker) {
  CRect rect = GetWindowRect();
  rect.bottom = BottomOf(marker);
  MoveWindow(rect);
}

void MATHTOOL::Park() {
  SaveRect();
  MoveWindow(kParkingPlace);
}

void MATHTOOL::SaveRect() {
  if (IsShown()) saved_rect_ = GetWindowRect();
}

LRESULT MATHTOOL::OnMove(WPARAM, LPARAM) {
  SaveRect();
  return Default();
}

void MATHTOOL::OnActivate(UINT state, HWND, bool) {
  Default();
  if (state == WA_INACTIVE) {
    CloseFunctionList();
  } else if (field_) {
    PlaceCaret(GetSelectionEnd());
  }
}

void MATHTOOL::SetCurrentField(FORMOBJ* object) {
  auto* field = dynamic_cast<FFIELD*>(object);
  if (field && field == field_) return;
  field_ = field;
  special_field_mode_ = false;
  ShowCurrentField();
}

void MATHTOOL::ShowCurrentField() {
  SetWindowText(LoadText(IDS_MATH_TOOL_CAPTION) + (field_ ? field_->GetName() : LoadText(IDS_NO_FIELD_SELECTED)));
  edit_.SetWindowText(field_ && formulas_ ? formulas_->GetFormulaString(field_->GetFieldId()).value_or("") : "");
  edit_.SendMessage(EM_SETSEL, 0, -1);
  UpdateControls(field_);
}

// The commands that act on a formula as a whole are off while one is being written.
void MATHTOOL::UpdateControls(bool whole_formula_commands) {
  const bool on = whole_formula_commands && field_;
  EnableItem(IDC_MATH_FILL_DOWN, on && HasCellBelow(field_));
  EnableItem(IDC_MATH_PASTE, on && !copied_formula_.empty());
  EnableItem(IDC_MATH_COPY, on);
  EnableItem(IDC_MATH_SUM, on);
  EnableItem(IDC_MATH_FORMULA, field_);
  EnableItem(IDC_MATH_SPECIAL_FIELD, !IsExpanded());
}

void MATHTOOL::OnSpecialField() {
  if (!formulas_) return;
  const Watched<MATHTOOL> self(this);
  CSpecialFieldDlg dialog(*formulas_, hwnd());
  if (dialog.DoModal() != IDOK || !self || !formulas_ || !dialog.chosen()) return;
  SetCurrentField(dialog.chosen());
  SetExpanded(true);
  special_field_mode_ = true;
}

bool MATHTOOL::ApplyFormula(const std::string& text, uint16_t field_id) {
  if (!formulas_) return false;
  std::string error;
  if (!formulas_->AddFormula(field_id, text, error)) {
    const Watched<MATHTOOL> self(this);
    ShowMessage(error);
    if (self) FocusFormula();
    return false;
  }
  const auto* view = dynamic_cast<CView*>(FromHandle(view_));
  if (view && view->GetDocument()) view->GetDocument()->SetModifiedFlag();
  return true;
}

void MATHTOOL::OnOK() {
  if (!field_ || ApplyFormula(edit_.GetWindowText(), field_->GetFieldId())) Dismiss();
}

void MATHTOOL::OnCancel() { Dismiss(); }

void MATHTOOL::OnClose() { Dismiss(); }

// What was typed and not accepted is dropped. A special field cannot be seen on the page, so it does not stay current.
void MATHTOOL::Dismiss() {
  ShowForView(view_, false);
  if (std::exchange(special_field_mode_, false)) field_ = nullptr;
  ShowCurrentField();
  ::SetFocus(view_);
}
