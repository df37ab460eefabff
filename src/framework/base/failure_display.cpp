#include "framework/base/failure_display.h"

namespace {

FailureDisplay display_failure = nullptr;  // Constant, so it is null before any constructor runs.

}  // namespace

void SetFailureDisplay(FailureDisplay display) { display_failure = display; }

void ShowFailure(const std::string& text, UINT style) {
  if (display_failure) {
    display_failure(text, style);
  } else {
    MessageBeep(MB_ICONSTOP);
  }
}
