#include "links/database/script_events.h"

#include <utility>

#include "model/document/scripting_hooks.h"

// Without a script layer every event goes no further than the question whether there is one.

void SCRIPTEVENTS::NotifyDocument() { SDKEnhValid(); }

void SCRIPTEVENTS::NotifyDataFile() { SDKEnhValid(); }

void SCRIPTEVENTS::FirePending() {
  if (std::exchange(pending_, false)) SDKEnhValid();
}

bool SCRIPTEVENTS::AskProceed() {
  SDKEnhValid();
  return true;
}
