#pragma once

#include "formula/functions/double_double.h"

inline constexpr int kQuarterTurnsInATurn = 4;

// An angle as a whole number of quarter turns and what is left over, which lies within an eighth of a turn of 0.
struct ReducedAngle {
  int quarter_turns = 0;  // 0 to 3: whole turns are dropped.
  DoubleDouble rest{};    // In radians.
};

// Exact for every finite angle, however large: the rest is correct to about 106 bits even where the angle lies very
// near a multiple of a quarter turn, which a pi of a few words cannot give beyond an angle of a few thousand.
ReducedAngle ReduceAngle(double radians);
