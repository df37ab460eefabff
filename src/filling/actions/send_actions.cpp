#include "filling/actions/send_actions.h"

#include "filling/actions/dialogs/mail_action_dialog.h"
#include "filling/document/fill_document.h"
#include "framework/base/text.h"
#include "resources/filling_ids.h"

std::string SendAction::GetDisplayText(const FDOCUMENT&) const {
  return FormatKindText(IsFax() ? IDS_ACTION_FAX : IDS_ACTION_EMAIL, text_.empty() ? address_ : text_);
}

bool SendAction::Edit(FDOCUMENT&) { return CMailActionDlg(text_, address_, IsFax()).DoModal() == IDOK; }

// A form in a page is the page's, which may be any site's, so what it sends goes only once the user has seen it. The
// desktop's forms are the user's own files.
bool SendAction::Execute(FDOCUMENT& document, bool&) {
  ShowActionProgress(document);
  const std::string prefix = IsFax() && !address_.empty() ? LoadText(IDS_ACTION_FAX_PREFIX) : std::string();
  const SendConsent consent = document.IsPlugInDocument() ? SendConsent::Asked : SendConsent::Given;
  if (auto* filler = dynamic_cast<FILLDOCUMENT*>(&document)) {
    filler->SendForm(false, IsFax(), text_, prefix + address_, consent);
  }
  return true;
}

void SendAction::WriteParameters(RECORDARCHIVE& records) const {
  STRING_ACTION::WriteParameters(records);
  WriteActionText(records, address_);
}

void SendAction::ReadParameters(RECORDARCHIVE& records) {
  STRING_ACTION::ReadParameters(records);
  address_ = ReadActionText(records);
}
