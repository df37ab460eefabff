#include "framework/base/library_call.h"

#include <utility>
#include <vector>

#include "framework/base/exception.h"
#include "framework/base/failure_display.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "resources/framework_ids.h"

namespace {

int call_depth = 0;
std::vector<std::function<void()>> postponed;

}  // namespace

LibraryCall::LibraryCall() { ++call_depth; }

LibraryCall::~LibraryCall() {
  // The work runs while this call still counts, so whatever it postpones in turn joins the queue.
  while (call_depth == 1 && !postponed.empty()) {
    for (const auto& work : std::exchange(postponed, {})) GuardedCall(work);
  }
  --call_depth;
}

int LibraryCall::depth() { return call_depth; }

void AfterLibraryCall(std::function<void()> work) {
  const LibraryCall call;
  postponed.push_back(std::move(work));
}

void ReportCurrentException() noexcept {
  // The message box repaints the windows behind it, and one of those may be what failed.
  static bool reporting = false;
  if (reporting) return;
  const ScopedValue scope(reporting, true);
  try {
    try {
      throw;
    } catch (const CException& exception) {
      exception.ReportError();
    } catch (const std::bad_alloc&) {
      ShowFailure(LoadText(IDS_OUT_OF_MEMORY), MB_ICONSTOP);
    } catch (...) {
      ShowFailure(LoadText(IDS_INTERNAL_FAILURE), MB_ICONSTOP);
    }
  } catch (...) {
    MessageBeep(MB_ICONSTOP);
  }
}
