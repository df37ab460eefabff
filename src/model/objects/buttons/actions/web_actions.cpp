/*
 * Extends the stored text with a 16-bit option, read in the order written, and names the two web
 * actions for display.
 */
#include "model/objects/buttons/actions/web_actions.h"

#include "framework/base/text.h"
#include "resources/filling_ids.h"

void WebAction::WriteParameters(RECORDARCHIVE& records) const {
  STRING_ACTION::WriteParameters(records);
  records.Write<uint16_t>(option_);
}

void WebAction::ReadParameters(RECORDARCHIVE& records) {
  STRING_ACTION::ReadParameters(records);
  // Just 1 reads as true: a stored 2 would give false.
  option_ = records.Read<uint16_t>() == 1;
}

std::string NAVIGATE_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_NAVIGATE); }

std::string SUBMIT_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_SUBMIT); }
