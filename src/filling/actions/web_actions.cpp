#include "filling/actions/web_actions.h"

#include "filling/actions/dialogs/web_action_dialogs.h"
#include "framework/base/text.h"
#include "framework/documents/view.h"
#include "model/document/form_document.h"
#include "model/system/application_services.h"
#include "resources/filling_ids.h"

void WebAction::WriteParameters(RECORDARCHIVE& records) const {
  STRING_ACTION::WriteParameters(records);
  records.Write<uint16_t>(option_);
}

void WebAction::ReadParameters(RECORDARCHIVE& records) {
  STRING_ACTION::ReadParameters(records);
  option_ = records.Read<uint16_t>() == 1;
}

std::string NAVIGATE_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_NAVIGATE); }

bool NAVIGATE_ACTION::Edit(FDOCUMENT&) { return CNavigateActionDlg(text_, option_).DoModal() == IDOK; }

bool NAVIGATE_ACTION::Execute(FDOCUMENT& document, bool&) {
  ApplicationServices* app = GetApplicationServices();
  if (app && (document.IsPlugInDocument() || RunsInFiller())) app->NavigateUrl(text_, document.GetFirstView());
  return true;
}

std::string SUBMIT_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_SUBMIT); }

bool SUBMIT_ACTION::Edit(FDOCUMENT&) { return CSubmitActionDlg(text_, option_).DoModal() == IDOK; }

bool SUBMIT_ACTION::Execute(FDOCUMENT& document, bool&) {
  document.Submit(text_, IsBinary());
  return true;
}
