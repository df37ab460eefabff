// The rules for objects' names.

#include <algorithm>
#include <cstdlib>

#include "framework/base/text.h"
#include "framework/windows/message_box.h"
#include "model/document/form_document.h"
#include "model/document/form_model.h"
#include "model/objects/core/form_object.h"
#include "model/objects/core/object_list.h"
#include "resources/objects_ids.h"

namespace {

constexpr size_t kMaxNumberDigits = 5;

// A character that is alphanumeric but not a letter is taken for a digit.
bool IsDigit(char c) { return IsCharAlphaNumeric(c) && !IsCharAlpha(c); }
bool IsNameCharacter(char c) { return IsCharAlphaNumeric(c) || c == '_'; }

// Without trailing white space, and with a capital only at the start.
std::string TidyName(std::string_view name) {
  // For a name of nothing but white space the search gives npos, and adding 1 wraps it to 0, which
  // leaves an empty name.
  name = name.substr(0, name.find_last_not_of(" \t\n\v\f\r") + 1);
  return name.empty() ? std::string() : ToUpper(name.substr(0, 1)) + ToLower(name.substr(1));
}

}  // namespace

std::string FORMOBJ::MakeNumberedName(int16_t number) const { return MakeDefaultName() + std::to_string(number); }

bool FORMOBJ::IsDefaultStyleName(std::string_view name) const {
  const std::string prefix = MakeDefaultName();
  if (name.find(prefix) == std::string_view::npos) return false;
  const std::string_view number = name.substr(prefix.size());
  // The number may be absent, since all_of is true for an empty range: the bare default name
  // counts as default style too.
  return number.size() <= kMaxNumberDigits && std::all_of(number.begin(), number.end(), IsDigit);
}

// Zero stands both for a name of another style and for a default name without a number.
uint16_t FORMOBJ::GetNameNumber(std::string_view name) const {
  if (!IsDefaultStyleName(name)) return 0;
  const std::string number(name.substr(MakeDefaultName().size()));
  return static_cast<uint16_t>(std::atoi(number.c_str()));
}

// Returns 0 for an acceptable name, otherwise the id of the message to show. An empty name is
// reported as missing, but one of blanks alone as malformed.
UINT FORMOBJ::CheckName(std::string_view name) const {
  if (name.empty()) return IDS_NAME_MISSING;
  const std::string tidy = TidyName(name);
  if (tidy.empty() || !IsCharAlpha(tidy.front()) || !std::all_of(tidy.begin(), tidy.end(), IsNameCharacter)) {
    return IDS_NAME_MALFORMED;
  }
  return IsDefaultStyleName(tidy) ? IDS_NAME_OF_DEFAULT_TYPE : 0;
}

bool FORMOBJ::ValidateUniqueName(std::string& name, FDOCUMENT& document, UINT duplicate_message) const {
  UINT objection = CheckName(name);
  if (!objection) {
    // FindObject compares exactly, so the name is tidied first: "TOTAL" and "total" both become
    // "Total" and collide. The caller's string stays tidied even when a duplicate is found.
    name = TidyName(name);
    if (document.GetFormModel().GetObjects().FindObject(GetType(), name)) objection = duplicate_message;
  }
  if (objection) ShowMessage(objection);
  return !objection;
}
