// Running a Set Field action.

#include "model/objects/buttons/actions/set_field_action.h"

#include "filling/actions/action_run.h"
#include "filling/document/fill_document.h"
#include "model/document/formula_bridge.h"

// The field gets its value first, so that the calculation started for the same field id finds the
// new value.
void ActionRun::Visit(SETFIELD_ACTION& action) {
  ShowProgress(action);
  const FORMMODEL& model = document_.GetFormModel();
  model.SetFieldValue(action.field_id(), action.GetValue());
  model.GetFormulas().Calculate(action.field_id());
}
