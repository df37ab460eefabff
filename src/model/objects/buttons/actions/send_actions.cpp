/*
 * Shows and stores a recipient, with the name in the base's `text_` and the address here.
 */
#include "model/objects/buttons/actions/send_actions.h"

#include "resources/filling_ids.h"

std::string SendAction::GetDisplayText(const FDOCUMENT&) const {
  // The address stands in for a missing name.
  return FormatKindText(IsFax() ? IDS_ACTION_FAX : IDS_ACTION_EMAIL, text_.empty() ? address_ : text_);
}

void SendAction::WriteParameters(RECORDARCHIVE& records) const {
  // The name goes first, and `ReadParameters` relies on that order.
  STRING_ACTION::WriteParameters(records);
  WriteActionText(records, address_);
}

void SendAction::ReadParameters(RECORDARCHIVE& records) {
  STRING_ACTION::ReadParameters(records);
  address_ = ReadActionText(records);
}
