/*
 * Checks the length before changing anything, so the subtraction in `Append` can never wrap.
 */
#include "model/objects/object_text.h"

bool OBJTEXT::Assign(std::string_view text) {
  if (text.size() > kMaxLength) return false;
  text_ = text;
  return true;
}

bool OBJTEXT::Append(std::string_view text) {
  if (text.size() > kMaxLength - text_.size()) return false;
  text_ += text;
  return true;
}
