#include "bench/timing.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <limits>

void HandleWaitingMessages() {
  for (MSG message; PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  GdiFlush();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> BestTimes(int rounds, const std::vector<Trial>& trials) {
  std::vector<double> best(trials.size(), std::numeric_limits<double>::infinity());
  for (int round = 0; round < rounds; ++round) {
    for (size_t index = 0; index < trials.size(); ++index) {
      HandleWaitingMessages();
      best[index] = std::min(best[index], trials[index]());
    }
  }
  return best;
}
