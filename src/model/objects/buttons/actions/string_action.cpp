/*
 * Members and free functions share one format, so the reader has to mirror the writer's order.
 */
#include "model/objects/buttons/actions/string_action.h"

#include "framework/base/text.h"

void STRING_ACTION::WriteParameters(RECORDARCHIVE& records) const { WriteActionText(records, text_); }

void STRING_ACTION::ReadParameters(RECORDARCHIVE& records) { text_ = ReadActionText(records); }

void WriteActionText(RECORDARCHIVE& records, std::string_view text) {
  records.Write<uint16_t>(text.size());
  records.WriteChars(text);
}

// The count must be taken first, since it tells how many characters follow: "abc" is 3, then three
// characters.
std::string ReadActionText(RECORDARCHIVE& records) { return records.ReadText(records.Read<uint16_t>()); }

std::string FormatKindText(UINT kind_text_id, const std::string& subject) {
  return PrintText(LoadText(kind_text_id).c_str(), subject.empty() ? ".." : subject.c_str());
}
