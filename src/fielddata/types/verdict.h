#pragma once

#include <windows.h>

#include <string>
#include <utility>

#include "framework/base/text.h"

// The outcome of checking a value. It tests true when the value is accepted; whether to show the message of a refusal
// is up to the caller.
struct Verdict {
  static Verdict Accept() { return {}; }
  static Verdict Refuse(std::string message) { return {false, std::move(message)}; }
  static Verdict Refuse(UINT message_id) { return Refuse(LoadText(message_id)); }

  explicit operator bool() const { return accepted; }

  bool accepted = true;
  std::string message;
};
