// bench.exe [JOB...]
//
// Times NPVELLUM.dll beside the bare platform, on the forms that write_bench_forms has put in the current folder.
// Without a job's name it runs them all.

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "bench/bench_forms.h"
#include "bench/chain.h"
#include "bench/plain_page.h"
#include "bench/report.h"
#include "bench/same_windows.h"
#include "bench/shown_form.h"
#include "bench/timing.h"
#include "model/document/form_document.h"
#include "model/document/formula_bridge.h"
#include "sample/form_builder.h"

namespace {

constexpr int kRounds = 200;
constexpr int kSlowRounds = 30;

// What the 10-page form took when this goal was set: 0.6 MB to the nearest tenth.
constexpr double kMostMoreMemory = 0.65;

// Side by side, and each large enough for a whole page.
constexpr CRect kBrowserPlace(0, 0, 1100, 1250);
constexpr CRect kFloorPlace(1110, 0, 2010, 1250);

struct Bench {
  PlugInLibrary library;
  PlainPage floor{kFloorPlace};
  SameWindows same_windows{floor.drawing(), library.module(), kBrowserPlace};
  ShownForm form{library, kBrowserPlace};
};

double MegabytesInUse() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.WorkingSetSize / 1e6;
}

void MeasureMemory(Bench& bench) {
  bench.form.Open(kEmptyForm);
  const double empty = MegabytesInUse();
  bench.form.Open(kTenPages);
  PrintMemory("memory for 10 pages of 50 fields", MegabytesInUse(), "an empty form", empty, kMostMoreMemory);
}

void TimeOpening(Bench& bench) {
  // The form holds the file.
  const Trial floor = [&] {
    bench.form.Close();
    return bench.floor.Open(kTenPages);
  };
  const Trial same_windows = [&] {
    bench.form.Close();
    return bench.same_windows.Open(kTenPages);
  };
  const auto times = BestTimes(kSlowRounds, {floor, same_windows, [&] { return bench.form.Open(kTenPages); },
                                             [&] { return bench.form.Open(kHundredPages); }});
  PrintTimes("open until the first page is painted", times[2], "read, one window, plain paint", times[0], 5);
  PrintTimes("  the same", times[2], "read, the same windows, paint", times[1], 1.5);
  PrintTimes("open 100 pages", times[3], "10 pages", times[2], 12);
}

// On this program's copy of the library, since the plug-in reads inside the open.
void TimeReading(Bench& bench) {
  bench.form.Close();  // It holds the file.
  const Trial read_form = [] {
    FDOCUMENT document;
    document.SetAutoDelete(false);
    bool read = false;
    const double time = Milliseconds([&] { read = document.OnOpenDocument(kTenPages); });
    if (!read) throw std::runtime_error("The form cannot be read.");
    return time;
  };
  const auto times = BestTimes(kRounds, {[] { return Milliseconds([] { ReadContents(kTenPages); }); }, read_form});
  PrintTimes("read the form of 10 pages", times[1], "read its stream of contents", times[0], 5);
}

void TimeRepainting(Bench& bench) {
  bench.form.Open(kTenPages);
  const auto times = BestTimes(kRounds, {[&] { return bench.floor.Repaint(); }, [&] { return bench.form.Repaint(); }});
  PrintTimes("repaint a page", times[1], "plain paint", times[0], 2);
}

void TimeTab(Bench& bench) {
  bench.form.Open(kTenPages);
  const auto times = BestTimes(kRounds, {[&] { return bench.floor.Tab(); }, [&] { return bench.same_windows.Tab(); },
                                         [&] { return bench.form.Tab(); }});
  PrintTimes("Tab to the next field", times[2], "create, focus, destroy a window", times[0], 2);
  PrintTimes("  the same", times[2], "move the editor, paint two fields", times[1], 1.5);
}

void TimeTyping(Bench& bench) {
  bench.form.Open(kFullMemo);
  const auto times =
      BestTimes(kRounds, {[&] { return bench.floor.Repaint(); }, [&] { return bench.form.TypeCharacter(); }});
  PrintTimes("type a character in a full memo", times[1], "plain paint", times[0], 3);
}

// In the library a recalculation comes with a Tab, which takes far longer and would hide how it grows. So it is also
// timed alone, on this program's copy of the library's code.
void TimeChainsAlone(const char* work, bool reversed, int reach) {
  const auto make_trial = [&](FormBuilder& form, int length) -> Trial {
    const uint16_t source = BuildChain(form, length, reversed);
    return
        [source, &formulas = form.model().GetFormulas()] { return Milliseconds([&] { formulas.Calculate(source); }); };
  };
  FormBuilder short_chain;
  FormBuilder long_chain;
  const auto times = BestTimes(kRounds, {make_trial(short_chain, 100), make_trial(long_chain, 1000)});
  PrintTimes(work, times[1], "a chain of 100", times[0], reach);
}

void TimeChains(Bench& bench) {
  const auto time_chain = [&](const char* path) {
    bench.form.Open(path);
    return BestTimes(kRounds, {[&] { return bench.form.Recalculate(); }}).front();
  };
  const double short_time = time_chain(kShortChain);
  PrintTimes("recalculate a chain of 1,000 by a Tab", time_chain(kLongChain), "a chain of 100", short_time, 12);
  TimeChainsAlone("  the recalculation alone", false, 12);
  TimeChainsAlone("  the same, stored in reverse order", true, 0);
}

struct Job {
  std::string_view name;
  void (*run)(Bench&);
};

// Memory comes first, before the heap has room to spare.
constexpr Job kJobs[] = {{"memory", MeasureMemory},   {"open", TimeOpening}, {"read", TimeReading},
                         {"repaint", TimeRepainting}, {"tab", TimeTab},      {"type", TimeTyping},
                         {"recalculate", TimeChains}};

}  // namespace

int main(int count, char* words[]) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  try {
    Bench bench;
    PrintHeading();
    for (const Job& job : kJobs) {
      if (count == 1 || std::count(words + 1, words + count, job.name) > 0) job.run(bench);
    }
    return 0;
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
