#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "mutation/input_kinds.h"

// Tries damaged inputs. An input's number decides its kind, its damage and what is done with it, so any one of them can
// be tried again by itself. A fault ends the program, with the input's number and a stack trace.
class MutationRun {
 public:
  using Milliseconds = std::chrono::duration<double, std::milli>;

  struct Tally {
    int inputs = 0;
    int accepted = 0;
    Milliseconds total_time{};
    Milliseconds longest_time{};
    uint32_t slowest_input = 0;
    size_t most_heap = 0;
  };

  MutationRun();
  ~MutationRun();

  void Try(uint32_t number);
  const std::map<std::string, Tally>& tallies() const { return tallies_; }  // By the name of the kind.

  // Whether the product accepts one of that kind's valid inputs.
  bool AcceptsUndamaged(const InputKind& kind, uint32_t number);

 private:
  const Sandbox sandbox_;
  const SeedForms seeds_;
  std::map<std::string, Tally> tallies_;
  std::string crash_note_;
};

// From now on an input that takes that long ends the program with a trace of where it is.
void StartHangWatch(std::chrono::seconds limit);

// Unlike the time on the clock, this does not depend on what else the machine is doing.
MutationRun::Milliseconds GetProcessorTime();
