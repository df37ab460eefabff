#include "filling/tips/tip_context_dialog.h"

#include <cstdlib>
#include <utility>

#include "fielddata/text/editing/edit_window.h"
#include "filling/bars/align_menu.h"
#include "filling/bars/color_menu.h"
#include "filling/tips/tip_environment.h"
#include "filling/tips/tip_window.h"
#include "framework/base/text.h"
#include "framework/windows/list_controls.h"
#include "model/fonts/typeface_table.h"
#include "resources/command_ids.h"
#include "resources/tips_ids.h"

namespace {

constexpr int kPanelHeight = 75;  // Pixels.
constexpr int kPointSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36};

constexpr std::pair<UINT, UnderlineKind> kUnderlineButtons[] = {{IDC_TIP_UNDERLINE, UnderlineKind::Single},
                                                                {IDC_TIP_WORD_UNDERLINE, UnderlineKind::Words},
                                                                {IDC_TIP_DOUBLE_UNDERLINE, UnderlineKind::Double},
                                                                {IDC_TIP_NO_UNDERLINE, UnderlineKind::None}};

// In the order of the alignment menu.
constexpr uint8_t kAlignments[] = {kAlignLeft, kAlignCentre, kAlignRight, kAlignJustified};

// The selected entry, or else what has been typed.
std::string GetChoice(HWND combo_box) {
  const CComboBox combo(combo_box);
  return combo.GetCurSel() < 0 ? GetWindowTextOf(combo_box) : combo.GetText(combo.GetCurSel());
}

void ShowChoice(HWND combo_box, const std::string& text) {
  CComboBox combo(combo_box);
  combo.SetCurSel(combo.FindStringExact(text));
  SetWindowText(combo_box, text.c_str());
}

}  // namespace

CTipContextDlg::CTipContextDlg(TIPWINDOW& bar, std::optional<TipContext> context, HWND parent)
    : CDialog(IDD_TIP_CONTEXT, parent), bar_(&bar), context_(std::move(context)), default_format_(bar.GetFormat()) {}

const MessageMap& CTipContextDlg::GetMessageMap() const {
  static const MessageMap map = CDialog::GetMessageMap().With({
      on::Command(IDC_TIP_BOLD, &CTipContextDlg::OnBold),
      on::Command(IDC_TIP_ITALIC, &CTipContextDlg::OnItalic),
      on::Command(IDC_TIP_UNDERLINE, &CTipContextDlg::OnUnderline),
      on::Command(IDC_TIP_WORD_UNDERLINE, &CTipContextDlg::OnUnderline),
      on::Command(IDC_TIP_DOUBLE_UNDERLINE, &CTipContextDlg::OnUnderline),
      on::Command(IDC_TIP_NO_UNDERLINE, &CTipContextDlg::OnUnderline),
      on::Command(IDC_TIP_COLOR, &CTipContextDlg::OnColourButton),
      on::CommandRange(ID_COLOR_BLACK, ID_COLOR_AUTOMATIC, &CTipContextDlg::OnColour),
      on::Command(IDC_TIP_ALIGN, &CTipContextDlg::OnAlignButton),
      on::CommandRange(ID_ALIGN_LEFT, ID_ALIGN_JUSTIFY, &CTipContextDlg::OnAlignment),
      on::Control(CBN_SELCHANGE, IDC_TIP_TYPEFACE, &CTipContextDlg::OnTypeface),
      on::Control(CBN_SELCHANGE, IDC_TIP_SIZE, &CTipContextDlg::OnSizeChosen),
      on::Command(IDC_TIP_DEFAULT, &CTipContextDlg::OnDefault),
      on::Command(IDC_TIP_DEFINE, &CTipContextDlg::OnDefine),
      on::Control(CBN_KILLFOCUS, IDC_TIP_OF_DAY, &CTipContextDlg::OnTipOfDay),
  });
  return map;
}

bool CTipContextDlg::OnInitDialog() {
  if (context_) {
    SetItemText(IDC_TIP_CONTEXT_TYPE, context_->type);
    SetItemText(IDC_TIP_CONTEXT_ID, context_->id);
  }
  const TYPEFACETABLE& typefaces = GetTypefaceTable();
  for (int index = 0; index < typefaces.GetCount(); ++index) {
    CComboBox faces(GetDlgItem(IDC_TIP_TYPEFACE));
    faces.SetItemData(faces.AddString(typefaces.GetAt(index)->GetName()), index);
  }
  for (const int points : kPointSizes) CComboBox(GetDlgItem(IDC_TIP_SIZE)).AddString(std::to_string(points));
  ShowCharFormat(default_format_);
  Expand(false);
  return true;
}

void CTipContextDlg::OnOK() {
  if (bar_) bar_->TakeEditText();
  CDialog::OnOK();
}

void CTipContextDlg::OnCancel() {
  if (bar_) bar_->GetEditor().DeleteWindow();
  CDialog::OnCancel();
}

void CTipContextDlg::Expand(bool grow) {
  if (std::exchange(grown_, grow) == grow) return;
  const CSize size = GetWindowRect().Size();
  SetWindowPos(hwnd(), nullptr, 0, 0, size.cx, size.cy + (grow ? kPanelHeight : -kPanelHeight),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Invalidate();
  EnableItem(IDOK, grow);
  EnableItem(IDCANCEL, grow);
  EnableItem(IDC_TIP_DEFINE, context_ && !grow);
  EnableItem(IDC_TIP_OF_DAY, context_ && !grow);
  EnableItem(IDC_TIP_ALLOW_OF_DAY, context_ && grow);
}

void CTipContextDlg::OnDefine() {
  Expand(true);
  if (!bar_) return;
  bar_->Show(true);
  if (ITipEnvironment* environment = bar_->GetEnvironment()) environment->OnDefineTip();
  bar_->OpenEditor();
  FocusTip();
}

void CTipContextDlg::OnTipOfDay() {
  const int number = std::atoi(GetChoice(GetDlgItem(IDC_TIP_OF_DAY)).c_str());
  if (number == 0 || !bar_) return;
  if (ITipEnvironment* environment = bar_->GetEnvironment()) environment->SetTipOfDay(number);
  OnDefine();
}

void CTipContextDlg::SetCharFormat(const CHARFORMAT& format) {
  if (!locked_) ShowCharFormat(format);
}

void CTipContextDlg::ShowCharFormat(const CHARFORMAT& format) {
  SetChecked(IDC_TIP_ITALIC, format.italic == CHARFORMAT::kOn);
  SetChecked(IDC_TIP_BOLD, format.bold == CHARFORMAT::kOn);
  for (const auto& [id, kind] : kUnderlineButtons) SetChecked(id, format.underline == kind);
  ShowFaceAndSize(format);
}

void CTipContextDlg::ShowFaceAndSize(const CHARFORMAT& format) {
  if (format.size != shown_.size) ShowChoice(GetDlgItem(IDC_TIP_SIZE), std::to_string(format.size / kTwipsPerPoint));
  const TYPEFACE* face = GetTypefaceTable().GetAt(format.typeface);
  if (face && format.typeface != shown_.typeface) ShowChoice(GetDlgItem(IDC_TIP_TYPEFACE), face->GetName());
  shown_ = format;
}

void CTipContextDlg::OnDefault() {
  locked_ = IsChecked(IDC_TIP_DEFAULT);
  if (locked_) ShowCharFormat(default_format_);
}

template <class Member>
void CTipContextDlg::Apply(Member CHARFORMAT::*member, Member value) {
  CHARFORMAT change = CHARFORMAT::AllMixed();
  change.*member = value;
  ApplyCharFormat(change);
}

void CTipContextDlg::ApplyCharFormat(const CHARFORMAT& change) {
  if (!bar_) return;
  shown_.MergeFrom(change);
  if (locked_) {
    default_format_.MergeFrom(change);
    if (ITipEnvironment* environment = bar_->GetEnvironment()) environment->SetDefaultFormat(default_format_);
    RestyleTip(default_format_);
  } else {
    bar_->GetEditor().SetSelectionFormat(change);
  }
  FocusTip();
}

void CTipContextDlg::RestyleTip(const CHARFORMAT& format) {
  ITipEnvironment* environment = bar_->GetEnvironment();
  const uint8_t alignment = alignment_.value_or(environment ? environment->GetTipAlignment() : kAlignLeft);
  bar_->SetTip(bar_->GetText(), alignment, format);
  if (environment) environment->OnTipFormatChanged();
}

void CTipContextDlg::FocusTip() {
  if (TEXTEDITWND* editor = bar_->GetEditor().GetWindow()) editor->SetFocus();
}

void CTipContextDlg::OnBold() { Apply<uint8_t>(&CHARFORMAT::bold, IsChecked(IDC_TIP_BOLD)); }

void CTipContextDlg::OnItalic() { Apply<uint8_t>(&CHARFORMAT::italic, IsChecked(IDC_TIP_ITALIC)); }

void CTipContextDlg::OnUnderline(UINT id) {
  for (const auto& [button, kind] : kUnderlineButtons) {
    if (button == id) Apply(&CHARFORMAT::underline, kind);
  }
}

void CTipContextDlg::OnTypeface() {
  const CComboBox faces(GetDlgItem(IDC_TIP_TYPEFACE));
  if (faces.GetCurSel() >= 0) Apply(&CHARFORMAT::typeface, static_cast<uint16_t>(faces.GetItemData(faces.GetCurSel())));
}

void CTipContextDlg::OnSizeChosen() {
  const int index = CComboBox(GetDlgItem(IDC_TIP_SIZE)).GetCurSel();
  if (index >= 0) Apply(&CHARFORMAT::size, static_cast<uint16_t>(kPointSizes[index] * kTwipsPerPoint));
}

CPoint CTipContextDlg::BelowItem(int id) const {
  CRect item;
  ::GetWindowRect(GetDlgItem(id), &item);
  return {item.left, item.bottom};
}

void CTipContextDlg::OnColourButton() {
  CColorMenu(/*with_automatic=*/false, GetSysColor(COLOR_WINDOW)).Track(BelowItem(IDC_TIP_COLOR), hwnd());
}

void CTipContextDlg::OnColour(UINT id) { Apply(&CHARFORMAT::colour, CColorMenu::ColorFromId(id)); }

void CTipContextDlg::OnAlignButton() { CAlignMenu().Track(BelowItem(IDC_TIP_ALIGN), hwnd()); }

void CTipContextDlg::OnAlignment(UINT id) {
  if (!bar_) return;
  alignment_ = kAlignments[id - ID_ALIGN_LEFT];
  RestyleTip(bar_->GetFormat());
  FocusTip();
}
