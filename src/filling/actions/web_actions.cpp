// Running the actions that have a web address.

#include "model/objects/buttons/actions/web_actions.h"

#include "filling/actions/action_run.h"
#include "filling/document/fill_document.h"
#include "framework/documents/view.h"
#include "model/system/application_services.h"

void ActionRun::Visit(NAVIGATE_ACTION& action) {
  ApplicationServices* app = GetApplicationServices();
  // In a plug-in document the option is not asked, so the navigation runs whatever it says.
  // Elsewhere the option decides. Without application services nothing happens.
  if (app && (document_.IsPlugInDocument() || action.RunsInFiller())) {
    app->NavigateUrl(action.text(), document_.GetFirstView());
  }
}

void ActionRun::Visit(SUBMIT_ACTION& action) { document_.Submit(action.text(), action.IsBinary()); }
