// mutation_tests                         runs the tests
// mutation_tests --inputs FIRST COUNT    tries those inputs and prints their figures, for scripts/mutate

#include <gtest/gtest.h>

#include <cstdio>

#include "mutation/heap_watch.h"
#include "mutation/mutation_run.h"
#include "support/crash_handler.h"

namespace {

int TryInputs(uint32_t first, uint32_t count) {
  MutationRun run;
  for (const InputKind& kind : GetInputKinds()) run.AcceptsUndamaged(kind, 0);  // The system loads its fonts.
  // Started after the warm-up, so slow first loading can't be taken for a hang.
  StartHangWatch(std::chrono::seconds(20));
  for (uint32_t number = first; number < first + count; ++number) run.Try(number);

  for (const auto& [kind, tally] : run.tallies()) {
    // The last figure belongs to the whole process and not to the kind.
    std::printf("Tally\t%s\t%d\t%d\t%.0f\t%.0f\t%u\t%zu\t%zu\n", kind.c_str(), tally.inputs, tally.accepted,
                tally.total_time.count(), tally.longest_time.count(), tally.slowest_input, tally.most_heap,
                GetProcessPeak());
  }
  return 0;
}

}  // namespace

int main(int count, char* arguments[]) {
  // Output must not wait in a buffer, since abort would lose the lines that tell what went wrong.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  InstallCrashHandler();
  if (count == 4 && arguments[1] == std::string_view("--inputs")) {
    return TryInputs(std::stoul(arguments[2]), std::stoul(arguments[3]));
  }
  // Set before the arguments are parsed, so that the command line can still override it.
  GTEST_FLAG_SET(color, "no");
  testing::InitGoogleTest(&count, arguments);
  return RUN_ALL_TESTS();
}
