#pragma once

#include <cstdint>

// The outline that a frame follows or a fill covers.
enum class Figure : uint8_t {
  Ellipse = 17,
  Box = 19,   // The frame is centred on the rectangle's edges.
  Cell = 26,  // The frame lies inside the rectangle.
};

// While a page is printed as rules, plain frames, tints and shadows leave their drawing to the printer. `Force::Yes`
// draws them all the same.
enum class Force : bool { No, Yes };
