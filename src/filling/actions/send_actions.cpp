// Running the actions that send the form to somebody.

#include "model/objects/buttons/actions/send_actions.h"

#include "filling/actions/action_run.h"
#include "filling/document/fill_document.h"
#include "framework/base/text.h"
#include "resources/filling_ids.h"

void ActionRun::Visit(EMAIL_ACTION& action) { Send(action); }

void ActionRun::Visit(FAX_ACTION& action) { Send(action); }

// A form in a page is the page's, which may be any site's, so what it sends goes only once the user has seen it. The
// desktop's forms are the user's own files.
void ActionRun::Send(const SendAction& action) {
  ShowProgress(action);
  const bool fax = action.IsFax();
  const std::string prefix = fax && !action.address().empty() ? LoadText(IDS_ACTION_FAX_PREFIX) : std::string();
  const SendConsent consent = document_.IsPlugInDocument() ? SendConsent::Asked : SendConsent::Given;
  document_.SendForm(false, fax, action.text(), prefix + action.address(), consent);
}
