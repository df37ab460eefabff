/*
 * Lets the user pick the mark of a check box and the side its box is on. OnInitDialog shows the
 * current state of box_, and OnStyle and OnSide write each click to it at once, without waiting
 * for the sheet to close.
 */
#include "host/dialogs/check_box_page.h"

#include "fielddata/types/check_type.h"
#include "host/application/forms_app.h"
#include "resources/fields_ids.h"

namespace {

struct StyleChoice {
  UINT control;
  UINT icon;
  CheckStyle style;
};

// The order must follow the control identifiers, because OnStyle uses the distance from
// IDC_CHECK_CROSS as the index: a distance of 2 selects Dot.
constexpr std::array<StyleChoice, 3> kChoices = {{
    {IDC_CHECK_CROSS, IDI_CHECK_CROSS, CheckStyle::Cross},
    {IDC_CHECK_TICK, IDI_CHECK_TICK, CheckStyle::Tick},
    {IDC_CHECK_DOT, IDI_CHECK_DOT, CheckStyle::Dot},
}};

}  // namespace

CB_DATA_PP::CB_DATA_PP(CHECK_DATATYPE& box) : CPropertyPage(IDD_CHECK_BOX_PAGE), box_(box) {}

const MessageMap& CB_DATA_PP::GetMessageMap() const {
  static const MessageMap map = CPropertyPage::GetMessageMap().With({
      on::CommandRange(IDC_CHECK_CROSS, IDC_CHECK_DOT, &CB_DATA_PP::OnStyle),
      on::CommandRange(IDC_BOX_ON_LEFT, IDC_BOX_ON_RIGHT, &CB_DATA_PP::OnSide),
  });
  return map;
}

bool CB_DATA_PP::OnInitDialog() {
  // The cross is latched if the box's style matches none of the choices.
  UINT chosen = IDC_CHECK_CROSS;
  for (size_t i = 0; i < kChoices.size(); ++i) {
    style_buttons_[i].SubclassDlgItem(kChoices[i].control, *this);
    style_buttons_[i].SetIcons(kChoices[i].icon);
    style_buttons_[i].SetCentred(true);
    if (kChoices[i].style == box_.GetStyle()) chosen = kChoices[i].control;
  }
  SelectStyle(chosen);
  SetChecked(box_.IsBoxOnRight() ? IDC_BOX_ON_RIGHT : IDC_BOX_ON_LEFT, true);
  return true;
}

void CB_DATA_PP::OnSetActive() {
  constexpr UINT kDialogHelp = 2;
  if (CSheaf95App* app = GetFormsApp()) app->SetHelpContext(template_id(), kDialogHelp);
}

void CB_DATA_PP::OnStyle(UINT id) {
  box_.SetStyle(kChoices[id - IDC_CHECK_CROSS].style);
  SelectStyle(id);
}

void CB_DATA_PP::OnSide(UINT id) { box_.SetBoxOnRight(id == IDC_BOX_ON_RIGHT); }

// Goes through all the buttons, so that latching one also releases the one chosen before.
void CB_DATA_PP::SelectStyle(UINT id) {
  for (CIconButton& button : style_buttons_) {
    button.SetLatched(button.GetDlgCtrlID() == id);
    button.Invalidate();
  }
}
