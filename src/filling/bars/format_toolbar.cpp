#include "filling/bars/format_toolbar.h"

#include <algorithm>

#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/documents/frame_window.h"
#include "model/fonts/typeface_table.h"
#include "model/system/user_settings.h"
#include "resources/command_ids.h"

namespace {

constexpr int kFaceItem = 0;
constexpr int kSizeItem = 2;
constexpr int kFaceBoxWidth = 125;
constexpr int kSizeBoxWidth = 45;

constexpr UINT kButtons[] = {ID_BOLD, ID_ITALIC, ID_UNDERLINE, ID_WORD_UNDERLINE, ID_DOUBLE_UNDERLINE, ID_TEXT_COLOR};

struct CommandImages {
  UINT command;
  ButtonImages images;
};

constexpr CommandImages kImages[] = {
    {ID_BOLD, kBoldImages},
    {ID_ITALIC, kItalicImages},
    {ID_UNDERLINE, kUnderlineImages},
    {ID_WORD_UNDERLINE, kWordUnderlineImages},
    {ID_DOUBLE_UNDERLINE, kDoubleUnderlineImages},
    {ID_TEXT_COLOR, kTextColorImages},
    {ID_SHADE, kShadeImages},
    {ID_LINE_STYLE, kLineStyleImages},
    {ID_SHADOWS, kShadowsImages},
    {ID_TEXT_ALIGNMENT, kTextAlignmentImages},
    {0, {}},
};

struct ShowMode {
  UINT command;
  UINT text;
  FormatToolbarMode preference;
};

constexpr ShowMode kModes[] = {
    {ID_FORMAT_TOOLBAR_ALWAYS, IDS_ALWAYS_SHOW, FormatToolbarMode::Always},
    {ID_FORMAT_TOOLBAR_NEVER, IDS_NEVER_SHOW, FormatToolbarMode::Never},
    {ID_FORMAT_TOOLBAR_WHEN_USABLE, IDS_SHOW_WHEN_USABLE, FormatToolbarMode::ForFormattedText},
};

FormatToolbarMode PreferenceOf(UINT command) {
  return std::ranges::find(kModes, command, &ShowMode::command)->preference;
}

bool IsCurrentMode(UINT command) { return PreferenceOf(command) == GetUserSettings().format_bar_preference; }

// In place, the bar serves another frame than the main window.
CFrameWnd* FrameServedBy(const CWnd* bar) {
  auto* owner = bar ? dynamic_cast<CFrameWnd*>(CWnd::FromHandle(bar->GetOwner())) : nullptr;
  return owner ? owner : dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
}

}  // namespace

void CFormatComboBox::OnEnter() {
  CFrameWnd* frame = FrameServedBy(GetParent());
  if (CView* view = frame ? frame->GetActiveFrame()->GetActiveView() : nullptr) view->SetFocus();
}

const MessageMap& FORMATTOOL::GetMessageMap() const {
  static const MessageMap map = QLToolBar::GetMessageMap().With({
      on::CommandRange(ID_FORMAT_TOOLBAR_ALWAYS, ID_FORMAT_TOOLBAR_WHEN_USABLE, &FORMATTOOL::OnMode),
      on::UpdateRange(ID_FORMAT_TOOLBAR_ALWAYS, ID_FORMAT_TOOLBAR_WHEN_USABLE, &FORMATTOOL::OnUpdateMode),
  });
  return map;
}

ButtonImages FORMATTOOL::GetCommandImages(UINT command) {
  const auto* known = std::ranges::find(kImages, command, &CommandImages::command);
  return known != std::end(kImages) ? known->images : kPreviewImages;
}

bool FORMATTOOL::Create(CWnd& frame) {
  const DWORD visibility = IsCurrentMode(ID_FORMAT_TOOLBAR_ALWAYS) ? WS_VISIBLE : 0;
  const DWORD style = WS_CHILD | visibility | CBRS_TOP | CBRS_FLYBY | CBRS_HIDE_INPLACE;
  if (!QLToolBar::Create(frame.hwnd(), style, ID_VIEW_FORMAT_TOOLBAR)) return false;
  SetLargeButtons(false);
  SetShowLabels(false);
  MakePlaceholders();
  AddButtons();
  ApplySettings();
  if (!CreateCombos()) return false;
  FillCombos();
  EnableDocking(CBRS_ORIENT_HORZ);
  return true;
}

void FORMATTOOL::MakePlaceholders() {
  AddSeparator(kFaceBoxWidth, ID_FACE_BOX, false);
  AddSeparator(GetSeparatorWidth(), 0, false);
  AddSeparator(kSizeBoxWidth, ID_SIZE_BOX, false);
  AddSeparator(GetSeparatorWidth(), 0, true);
}

void FORMATTOOL::AddButtons() {
  for (const UINT command : kButtons) {
    AddButton(command);
    SetButtonImages(command, GetCommandImages(command));
    SetCheckable(command, command != ID_TEXT_COLOR);
  }
}

bool FORMATTOOL::CreateCombos() {
  return face_combo_.Create(*this, kFaceItem, CBS_DROPDOWN | CBS_SORT, ID_FACE_BOX) &&
         size_combo_.Create(*this, kSizeItem, CBS_DROPDOWNLIST, ID_SIZE_BOX);
}

void FORMATTOOL::FillCombos() {
  RefillFaceList();
  ShowFace(LoadText(IDS_FORMAT_TOOLBAR_DEFAULT_FACE));
  FillFontSizeCombo(size_combo(), GetComboFontName(face_combo()));
  size_combo_.list().SetCurSel(size_combo_.list().FindStringExact("12"));
}

void FORMATTOOL::RefillFaceList() { FillFontNameCombo(face_combo()); }

void FORMATTOOL::ApplySettings() {
  ApplyToolTipSetting(*this);
  SetColorButtons(GetUserSettings().color_buttons);
  SetTrackingButtons(GetUserSettings().tracking_buttons);
}

void FORMATTOOL::ShowCharFormat(const CHARFORMAT& format, bool force, const TYPEFACETABLE& typefaces) {
  force = force || !shown_;
  if (force || format.size != shown_->size) ShowSize(format.size);
  if (force || format.typeface != shown_->typeface) {
    if (const TYPEFACE* typeface = typefaces.GetAt(format.typeface)) ShowFace(typeface->GetName());
  }
  shown_ = format;
}

void FORMATTOOL::ShowSize(uint16_t twips) {
  if (twips == CHARFORMAT::kMixedSize) return size_combo_.list().SetCurSel(-1);
  size_combo_.SelectOrAdd(std::to_string(twips / kTwipsPerPoint));
}

// A form may name a face that is not installed here.
void FORMATTOOL::ShowFace(const std::string& face) {
  const int index = face_combo_.list().FindStringExact(face);
  face_combo_.list().SetCurSel(index);
  if (index < 0) face_combo_.SetWindowText(face);
}

void FORMATTOOL::OnRButtonDown(UINT keys, CPoint point) {
  if (!ShowModeMenu(ClientToScreen(point))) QLToolBar::OnRButtonDown(keys, point);
}

bool FORMATTOOL::ShowModeMenu(CPoint screen_point) {
  const CMenu menu(CreatePopupMenu());
  if (!menu) return false;
  for (const ShowMode& mode : kModes) {
    AppendMenu(menu, IsCurrentMode(mode.command) ? MF_CHECKED : MF_UNCHECKED, mode.command,
               LoadText(mode.text).c_str());
  }
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, screen_point.x, screen_point.y, 0, hwnd(), nullptr);
  return true;
}

// "When usable" takes effect with the next change of field.
void FORMATTOOL::OnMode(UINT command) {
  GetUserSettings().format_bar_preference = PreferenceOf(command);
  CFrameWnd* frame = FrameServedBy(this);
  if (frame && command != ID_FORMAT_TOOLBAR_WHEN_USABLE) {
    frame->ShowControlBar(*this, command == ID_FORMAT_TOOLBAR_ALWAYS);
  }
}

void FORMATTOOL::OnUpdateMode(CCmdUI& ui) { ui.SetCheck(IsCurrentMode(ui.id())); }
