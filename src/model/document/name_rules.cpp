#include "model/document/name_rules.h"

#include <algorithm>
#include <cctype>

#include "framework/windows/message_box.h"
#include "resources/document_ids.h"

bool NameStartsWithLetter(std::string_view name, bool show_message) {
  if (name.empty()) return false;
  if (IsCharAlpha(name.front())) return true;
  if (show_message) ShowMessage(IDS_NAME_MUST_START_WITH_LETTER);
  return false;
}

bool IsValidName(std::string_view name, bool show_messages) {
  if (!NameStartsWithLetter(name, show_messages)) return false;
  if (std::all_of(name.begin(), name.end(), [](char c) { return c == '_' || IsCharAlphaNumeric(c); })) return true;
  if (show_messages) ShowMessage(IDS_NAME_HAS_INVALID_CHARACTER);
  return false;
}

bool NormalizeName(std::string& name) {
  if (!IsValidName(name, false)) return false;
  for (char& character : name) character = std::tolower(static_cast<unsigned char>(character));
  name.front() = std::toupper(static_cast<unsigned char>(name.front()));
  return true;
}
