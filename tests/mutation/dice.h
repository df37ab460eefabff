#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>

// Random choices that follow from one number, alike on every machine and in both widths (SplitMix64).
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}

  // From 0 to `limit` - 1; 0 when there is no such number.
  size_t Below(size_t limit) { return limit == 0 ? 0 : Next() % limit; }
  int Between(int least, int most) { return least + static_cast<int>(Below(most - least + 1)); }
  bool OneIn(size_t times) { return Below(times) == 0; }

  template <class Range>
  const auto& Pick(const Range& choices) {
    return std::begin(choices)[Below(std::size(choices))];
  }
  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

 private:
  uint64_t Next() {
    uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
  }

  uint64_t state_;
};
