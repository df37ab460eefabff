/*
 * Prints the benchmark's table a row at a time, in columns as wide as the heading's. Times are
 * judged by their ratio to the floor, and memory by its difference.
 */
#include "bench/report.h"

#include <cstdio>

namespace {

// A figure that just equals its reach still counts as reached.
const char* Verdict(double figure, double reach) { return figure <= reach ? "reached" : "MISSED"; }

}  // namespace

void PrintHeading() { std::printf("%-40s %10s   %-32s %10s %9s %7s\n", "work", "", "floor", "", "ratio", "reach"); }

void PrintTimes(const char* work, double time, const char* floor, double floor_time, double reach) {
  // 6 ms over a floor of 2 ms gives 3.00 x. The floor's time must not be 0.
  const double ratio = time / floor_time;
  std::printf("%-40s %7.3f ms   %-32s %7.3f ms %7.2f x", work, time, floor, floor_time, ratio);
  if (reach > 0) std::printf(" %5.1f x  %s", reach, Verdict(ratio, reach));
  std::puts("");
}

void PrintMemory(const char* work, double megabytes, const char* floor, double floor_megabytes, double most_more) {
  // 10.5 MB beside 10.0 MB is 0.50 more, which is within a limit of 0.65.
  const double more = megabytes - floor_megabytes;
  std::printf("%-40s %7.2f MB   %-32s %7.2f MB %+6.2f MB %+5.2f MB  %s\n", work, megabytes, floor, floor_megabytes,
              more, most_more, Verdict(more, most_more));
}
