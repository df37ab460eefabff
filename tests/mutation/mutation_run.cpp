/*
 * Runs inputs by number and keeps a tally for each kind, while a second thread watches for hangs.
 * Try sets the crash note first, so that a fault names its input, then marks the start in
 * input_began and clears it when the kind's function returns. The watcher polls that mark and
 * makes a stuck thread abort on its own stack, so that the trace shows where it was.
 */
#include "mutation/mutation_run.h"

#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>

#include "framework/base/text.h"
#include "mutation/heap_watch.h"
#include "support/crash_handler.h"

namespace {

std::atomic<DWORD> input_began;  // In ticks; 0 between inputs.
DWORD hang_limit;

const InputKind& KindOf(uint32_t number) {
  // Numbers 0, 1, 2 and 3 give places 0, 37, 74 and 11. Place 74 passes the shares 45, 1 and 15,
  // which leaves 13, and the next 15 takes it below zero: an image.
  int place = number * 37 % 100;  // Any hundred numbers in a row take every place, and neighbours differ.
  for (const InputKind& kind : GetInputKinds()) {
    if ((place -= kind.share) < 0) return kind;
  }
  ReportFault("The shares of the kinds do not add up.");
}

// Has the thread call `abort` from where it stands.
void Interrupt(HANDLE thread) {
  SuspendThread(thread);
  CONTEXT context{};
  context.ContextFlags = CONTEXT_CONTROL;
  GetThreadContext(thread, &context);
#ifdef _WIN64
  auto &stack = context.Rsp, &instruction = context.Rip;
#else
  auto &stack = context.Esp, &instruction = context.Eip;
#endif
  // Imitates a call: the interrupted address is pushed as the return address, which lets a stack
  // trace go on into the code that hung.
  stack -= sizeof(UINT_PTR);
  *reinterpret_cast<UINT_PTR*>(stack) = instruction;
  instruction = reinterpret_cast<UINT_PTR>(&std::abort);
  SetThreadContext(thread, &context);
  ResumeThread(thread);
}

DWORD WINAPI WatchForHang(void* thread) {
  for (DWORD began = 0; began == 0 || GetTickCount() - began < hang_limit; began = input_began) Sleep(500);
  std::puts("Fault: the input hangs.");
  Interrupt(thread);
  Sleep(5000);
  std::abort();  // It is stuck inside the system.
}

}  // namespace

MutationRun::MutationRun() : seeds_(sandbox_.folder() / "seed.vlm") {}

// The note points into crash_note_, which is about to be destroyed.
MutationRun::~MutationRun() { SetCrashNote(nullptr); }

void MutationRun::Try(uint32_t number) {
  const InputKind& kind = KindOf(number);
  crash_note_ = PrintText("Input %u (%s); scripts/mutate %u 1 tries it again.", number, kind.name, number);
  SetCrashNote(crash_note_.c_str());

  Trial trial{sandbox_, seeds_, Dice(number)};
  TakeHeapPeak();
  // Odd, so never the 0 that means idle, and never ahead of the clock, which would make the
  // watcher's unsigned difference huge: 100 gives 99, 101 stays 101.
  input_began = (GetTickCount() - 1) | 1;
  const Milliseconds start = GetProcessorTime();
  const bool accepted = kind.run(trial);
  const Milliseconds time = GetProcessorTime() - start;
  input_began = 0;
  if (GetProcessPeak() > kMemoryLimit) ReportFault("The process has taken too much memory.");

  Tally& tally = tallies_[kind.name];
  ++tally.inputs;
  tally.accepted += accepted;
  tally.total_time += time;
  if (time > tally.longest_time) tally.longest_time = time, tally.slowest_input = number;
  tally.most_heap = std::max(tally.most_heap, TakeHeapPeak());
}

bool MutationRun::AcceptsUndamaged(const InputKind& kind, uint32_t number) {
  Trial trial{sandbox_, seeds_, Dice(number), false};
  return kind.run(trial);
}

void StartHangWatch(std::chrono::seconds limit) {
  hang_limit = limit.count() * 1000;
  // The watcher needs a real handle, as GetCurrentThread's would mean the watcher itself over
  // there. Closing the new thread's handle doesn't stop it.
  CloseHandle(
      CreateThread(nullptr, 0, WatchForHang, OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId()), 0, nullptr));
}

MutationRun::Milliseconds GetProcessorTime() {
  FILETIME created, ended, in_kernel, in_program;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &in_kernel, &in_program);
  using Ticks = std::chrono::duration<uint64_t, std::ratio<1, 10'000'000>>;
  return Ticks(std::bit_cast<uint64_t>(in_kernel) + std::bit_cast<uint64_t>(in_program));
}
