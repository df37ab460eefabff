/*
 * Runs a dialog whose check boxes are bound to bools by pointer, then applies the result to the
 * bars. The bars' visibility goes through local variables, while the button options point straight
 * into the user settings, so OK has already stored them when the dialog returns. After that the
 * bars take up the settings, are shown or hidden, and the frame's descendants are told.
 */
#include "host/dialogs/toolbars_dialog.h"

#include "filling/bars/format_toolbar.h"
#include "filling/bars/frame_widgets.h"
#include "filling/bars/standard_toolbar.h"
#include "filling/bars/status_bar.h"
#include "framework/base/text.h"
#include "framework/documents/frame_window.h"
#include "model/system/user_settings.h"
#include "resources/command_ids.h"
#include "resources/desktop_ids.h"

namespace {

bool IsShown(const CControlBar* bar) { return bar && bar->IsVisible(); }

// Does nothing for a bar that is null, has no window or has no docking frame.
void Show(CControlBar* bar, bool show) {
  if (CFrameWnd* frame = bar && bar->hwnd() ? bar->GetDockingFrame() : nullptr) frame->ShowControlBar(*bar, show);
}

}  // namespace

CToolbarsDlg::CToolbarsDlg(HWND parent, std::span<const Choice> choices)
    : CDialog(IDD_TOOLBARS, parent), choices_(choices) {}

// Choices and boxes are matched by position, so the box ids must be consecutive and OnOK must
// count in the same way. With eight choices the first eight ids are used, and the rest up to the
// last id are hidden and disabled.
bool CToolbarsDlg::OnInitDialog() {
  int id = IDC_FIRST_TOOLBAR_CHECK;
  for (const Choice& choice : choices_) {
    SetItemText(id, LoadText(choice.caption));
    SetChecked(id++, *choice.ticked);
  }
  for (; id <= IDC_LAST_TOOLBAR_CHECK; ++id) {
    ShowItem(id, false);
    EnableItem(id, false);
  }
  return true;
}

void CToolbarsDlg::OnOK() {
  int id = IDC_FIRST_TOOLBAR_CHECK;
  for (const Choice& choice : choices_) *choice.ticked = IsChecked(id++);
  CDialog::OnOK();
}

void RunToolbarsDialog(CFrameWnd& frame) {
  STDTOOLBAR* standard_bar = GetStandardToolBar(&frame);
  FORMATTOOL* format_bar = GetFormatToolBar(&frame);
  QLStatusBar* status_bar = GetStatusBar(&frame);
  bool show_standard = IsShown(standard_bar);
  bool show_format = IsShown(format_bar);
  bool show_status = IsShown(status_bar);
  USERSETTINGS& settings = GetUserSettings();
  const CToolbarsDlg::Choice choices[] = {
      {IDS_MAIN_TOOLBAR, &show_standard},
      {IDS_FORMATTING_TOOLBAR, &show_format},
      {IDS_STATUS_BAR, &show_status},
      {IDS_COLOR_BUTTONS, &settings.color_buttons},
      {IDS_LARGE_BUTTONS, &settings.large_buttons},
      {IDS_ACTIVE_TRACKING, &settings.tracking_buttons},
      {IDS_BUTTON_TEXT, &settings.button_text},
      {IDS_SHOW_TOOL_TIPS, &settings.show_tool_tips},
  };
  // Any other way out leaves the settings as they were, because only OnOK writes through the
  // pointers.
  if (CToolbarsDlg(frame.hwnd(), choices).DoModal() != IDOK) return;

  if (standard_bar && standard_bar->hwnd()) standard_bar->ApplySettings();
  if (format_bar && format_bar->hwnd()) {
    format_bar->ApplySettings();
    // The preference changes only if the user changed the tick; otherwise the stored mode stays.
    // This must be compared before the bar is shown or hidden below, which would make the two
    // sides equal.
    if (show_format != IsShown(format_bar)) {
      settings.format_bar_preference = show_format ? FormatToolbarMode::Always : FormatToolbarMode::Never;
    }
  }
  Show(standard_bar, show_standard);
  Show(format_bar, show_format);
  Show(status_bar, show_status);
  frame.SendMessageToDescendants(WM_COMMAND, ID_TOOLBAR_OPTIONS_CHANGED);
}
