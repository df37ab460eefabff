#include "host/frames/plugin_toolbar.h"

#include "filling/bars/ui_modifiers.h"
#include "framework/base/text.h"
#include "resources/command_ids.h"
#include "resources/framework_ids.h"

namespace {

struct AddedButton {
  UINT command;
  ButtonImages images;
  UINT label;
};

constexpr UINT kDesktopCommands[] = {ID_FILE_OPEN_FORM, ID_PRINT_DIRECT,   ID_EDIT_CUT,           ID_EDIT_COPY,
                                     ID_EDIT_PASTE,     ID_FILE_SEND_MAIL, ID_IMPORT_MAIL_MESSAGE};

constexpr AddedButton kPrintButton{ID_FILE_PRINT, kPrintImages, IDS_LABEL_PRINT};

constexpr AddedButton kLastButtons[] = {
    {ID_ZOOM_IN, kZoomInImages, IDS_LABEL_ZOOM_IN}, {ID_ZOOM_OUT, kZoomOutImages, IDS_LABEL_ZOOM_OUT},
    {ID_SUMMARY_INFO, kInfoImages, IDS_LABEL_INFO}, {ID_AUTOHELP, kAutohelpImages, IDS_LABEL_HELP},
    {ID_HOME_PAGE, kHomeImages, IDS_LABEL_HOME},
};

void Describe(STDTOOLBAR& toolbar, const AddedButton& button) {
  toolbar.SetButtonImages(button.command, button.images);
  toolbar.SetButtonText(button.command, LoadText(button.label));
}

class PLUGIN_MODIFIER : public EXTRA_UI_MODIFIER {
 public:
  void ModifyToolBar(STDTOOLBAR* toolbar) override {
    if (!toolbar) return;
    for (const UINT command : kDesktopCommands) toolbar->RemoveItem(toolbar->CommandToIndex(command));
    toolbar->ShowZoomCombo(false);
    for (int index = toolbar->GetCount() - 1; index >= 0; --index) {
      if (toolbar->IsSeparator(index)) toolbar->RemoveItem(index);
    }

    const int preview = toolbar->CommandToIndex(ID_FILE_PRINT_PREVIEW);
    if (preview != QLToolBar::kNoItem && toolbar->InsertButton(preview, kPrintButton.command))
      Describe(*toolbar, kPrintButton);
    for (const AddedButton& button : kLastButtons) {
      toolbar->AddButton(button.command);
      Describe(*toolbar, button);
    }
    toolbar->SetCheckable(ID_AUTOHELP, true);
  }
};

}  // namespace

void PLUGSTDTOOLBAR::ApplyUIModifiers() {
  PLUGIN_MODIFIER().ModifyToolBar(this);
  for (EXTRA_UI_MODIFIER* modifier : GetToolBarModifiers()) modifier->ModifyToolBar(this);
}
