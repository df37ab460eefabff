#pragma once

#include <functional>
#include <type_traits>

#include "framework/base/arithmetic_scope.h"

// Marks a stretch of our code on the stack: an exported entry, a window procedure or a callback. The host may call in
// again from any modal loop and close a form, so what must outlive the running handlers waits for the outermost one.
// Each stretch computes with the library's floating-point settings, whatever the host's are.
class LibraryCall {
 public:
  LibraryCall();
  ~LibraryCall();
  LibraryCall(const LibraryCall&) = delete;
  LibraryCall& operator=(const LibraryCall&) = delete;

  static int depth();

 private:
  const ArithmeticScope arithmetic_;  // Made first and ended last, so the postponed work computes as the rest does.
};

// Runs `work` when the outermost `LibraryCall` ends, in the order of asking; at once when there is none.
void AfterLibraryCall(std::function<void()> work);

// Tells the user about the exception being handled. Call it only from a catch block.
void ReportCurrentException() noexcept;

// The door from the host or the system into the library: no exception leaves. Answers `on_failure` after one.
template <class Body>
std::invoke_result_t<Body> GuardedCall(Body&& body, std::invoke_result_t<Body> on_failure) noexcept {
  const LibraryCall call;
  try {
    return body();
  } catch (...) {
    ReportCurrentException();
    return on_failure;
  }
}

template <class Body>
void GuardedCall(Body&& body) noexcept {
  GuardedCall([&] { return body(), true; }, false);
}
