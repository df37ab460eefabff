#pragma once

#include <vector>

#include "model/attributes/border.h"

// A stretch of a stroke, in pixels from the stroke's start. `end` lies outside it.
struct Stretch {
  bool operator==(const Stretch&) const = default;

  int begin;
  int end;
};

bool IsDashed(LineStyle style);

// The inked stretches of a stroke, cut to the `visible` one. A pattern is made of square cells, is centred on the
// stroke, and begins and ends with a dash.
std::vector<Stretch> LayOutDashes(LineStyle style, int length, int thickness, Stretch visible);
