#include "filling/bars/standard_toolbar.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>

#include "filling/bars/ui_modifiers.h"
#include "framework/base/text.h"
#include "model/system/user_settings.h"
#include "resources/command_ids.h"

namespace {

constexpr UINT kSeparator = 0;

constexpr UINT kFullSet[] = {
    ID_FILE_OPEN_FORM, ID_FILE_SAVE, ID_CLEAR_VALUES, kSeparator, ID_PRINT_DIRECT,   ID_FILE_PRINT_PREVIEW, kSeparator,
    ID_EDIT_CUT,       ID_EDIT_COPY, ID_EDIT_PASTE,   kSeparator, ID_FILE_SEND_MAIL, ID_IMPORT_MAIL_MESSAGE};
constexpr UINT kShortSet[] = {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, kSeparator, ID_CLEAR_VALUES};

constexpr int kZoomBoxWidth = 50;
constexpr int kZoomSteps[] = {10, 25, 30, 40, 50, 75, 100, 125, 150, 175, 200};

struct StandardButton {
  UINT command;
  ButtonImages images;
  UINT short_label = 0;  // Where the tool tip is too long to be the label.
};

constexpr StandardButton kButtons[] = {
    {ID_FILE_NEW, kNewImages},
    {ID_FILE_OPEN, kOpenImages},
    {ID_FILE_OPEN_FORM, kOpenImages, IDS_LABEL_OPEN},
    {ID_FILE_SAVE, kSaveImages},
    {ID_CLEAR_VALUES, kClearImages, IDS_LABEL_CLEAR},
    {ID_PRINT_DIRECT, kPrintImages, IDS_LABEL_PRINT},
    {ID_FILE_PRINT_PREVIEW, kPreviewImages, IDS_LABEL_PREVIEW},
    {ID_FILE_SEND_MAIL, kSendImages, IDS_LABEL_SEND},
    {ID_IMPORT_MAIL_MESSAGE, kImportMailImages},
    {ID_EDIT_CUT, kCutImages},
    {ID_EDIT_COPY, kCopyImages},
    {ID_EDIT_PASTE, kPasteImages},
    {ID_PREVIOUS_PAGE, kPreviousPageImages},
    {ID_NEXT_PAGE, kNextPageImages},
    {ID_SPELLING, kSpellingImages},
    {ID_CONNECTIONS, kConnectionsImages, IDS_LABEL_CONNECT},
    {ID_FORM_DESIGN, kFormDesignImages},
    {ID_TEST_FILL, kTestFillImages},
    {ID_SEND_TO_BACK, kSendToBackImages},
    {ID_BRING_TO_FRONT, kBringToFrontImages},
    {ID_GROUP, kGroupImages},
    {ID_UNGROUP, kUngroupImages},
    {ID_ALIGN_OBJECTS, kAlignObjectsImages},
    {ID_GROUP_RADIO_BUTTONS, kRadioButtonsImages},
    {ID_MATH_TOOL, kMathToolImages},
    {ID_TOGGLE_FACTORY, kFactoryImages},
    {ID_TOGGLE_FORMAT_TOOLBAR, kFormatBarImages},
    {ID_CONTEXT_HELP, kHelpImages},
    {kSeparator, {}},
};

StandardButton DescribeButton(UINT command) {
  const auto* known = std::ranges::find(kButtons, command, &StandardButton::command);
  return known != std::end(kButtons) ? *known : StandardButton{command, kSaveImages};
}

std::string ZoomText(int percent) { return std::to_string(percent) + '%'; }

}  // namespace

ButtonImages STDTOOLBAR::GetCommandImages(UINT command) { return DescribeButton(command).images; }

std::string STDTOOLBAR::GetButtonCaption(UINT command) {
  const UINT short_label = DescribeButton(command).short_label;
  return short_label ? LoadText(short_label) : ExtractSubString(LoadText(command), 1);
}

bool STDTOOLBAR::Create(CWnd& frame, bool short_set, HWND parent) {
  constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_FLYBY | CBRS_HIDE_INPLACE;
  if (parent) SetOwner(frame.hwnd());
  if (!QLToolBar::Create(parent ? parent : frame.hwnd(), kStyle, AFX_IDW_TOOLBAR)) return false;
  AddItems(short_set);
  ApplyToolTipSetting(*this);
  ApplyButtonSizes(*this);
  SetTrackingButtons(GetUserSettings().tracking_buttons);
  SetColorButtons(GetUserSettings().color_buttons);
  EnableDocking(CBRS_ORIENT_HORZ);
  ApplyUIModifiers();

  // The zoom box takes longer to make than the rest of the bar, so one that a modifier has hidden waits to be shown.
  if (zoom_combo_shown_ && !CreateZoomCombo()) return false;
  if (short_set) zoom_combo_.EnableWindow(false);
  return true;
}

void STDTOOLBAR::AddItems(bool short_set) {
  for (const UINT command : short_set ? std::span<const UINT>(kShortSet) : kFullSet) {
    if (command == kSeparator) {
      AddSeparator(GetSeparatorWidth(), 0, true);
    } else {
      AddButton(command);
      SetButtonImages(command, GetCommandImages(command));
      SetButtonText(command, GetButtonCaption(command));
    }
  }
  AddSeparator(GetSeparatorWidth(), 0, false);
  AddSeparator(kZoomBoxWidth, 0, false);
}

int STDTOOLBAR::FindZoomPlaceholder() const {
  for (int index = GetCount() - 1; index >= 0; --index) {
    if (IsSeparator(index)) return index;
  }
  return kNoItem;
}

bool STDTOOLBAR::CreateZoomCombo() {
  if (zoom_combo_.hwnd()) return true;
  if (!zoom_combo_.Create(*this, FindZoomPlaceholder(), CBS_DROPDOWN, ID_ZOOM_BOX)) return false;
  for (const int percent : kZoomSteps) zoom_combo_.list().AddString(ZoomText(percent));
  ShowZoom(100);
  return true;
}

void STDTOOLBAR::ApplyUIModifiers() {
  for (EXTRA_UI_MODIFIER* modifier : std::exchange(GetToolBarModifiers(), {})) modifier->ModifyToolBar(this);
}

void STDTOOLBAR::ApplySettings() {
  const USERSETTINGS& settings = GetUserSettings();
  ApplyToolTipSetting(*this);
  zoom_combo_.SetComboFont(settings.large_buttons);
  ApplyButtonSizes(*this);
  SetColorButtons(settings.color_buttons);
  SetTrackingButtons(settings.tracking_buttons);
  SetShowLabels(settings.button_text);
}

void STDTOOLBAR::PositionControls() {
  const int placeholder = FindZoomPlaceholder();
  if (zoom_combo_.hwnd() && placeholder != kNoItem) zoom_combo_.PlaceOver(GetItemRect(placeholder), IsLarge());
}

void STDTOOLBAR::ShowZoomCombo(bool show) {
  zoom_combo_shown_ = show && CreateZoomCombo();
  zoom_combo_.ShowWindow(show ? SW_SHOW : SW_HIDE);
  PositionControls();
}

void STDTOOLBAR::ShowZoom(int percent) { zoom_combo_.SelectOrAdd(ZoomText(percent)); }

int STDTOOLBAR::GetZoom() {
  const std::string text = zoom_combo_.GetWindowText();
  const long number = std::strtol(text.c_str(), nullptr, 10);
  const CComboBox list = zoom_combo_.list();
  if (list.GetCurSel() >= 0 && list.GetText(list.GetCurSel()) == text) return number;

  const int percent = std::clamp<long>(number, std::ranges::min(kZoomSteps), std::ranges::max(kZoomSteps));
  ShowZoom(percent);
  return percent;
}
