#include "model/objects/core/substitutions.h"

#include "framework/base/text.h"

std::optional<std::string> Substitutions::FindText(std::string_view text) const {
  for (const Entry& entry : texts) {
    if (!EqualsNoCase(text.substr(0, entry.key.size()), entry.key)) continue;
    std::string replacement = entry.value;
    std::erase(replacement, '\r');
    return replacement;
  }
  return std::nullopt;
}
