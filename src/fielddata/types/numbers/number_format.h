#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fielddata/types/numbers/number_text.h"

class RECORDARCHIVE;

// A row of characters, each with the width that it takes up.
struct NumberLayout {
  int TotalWidth() const;

  std::string text;
  std::vector<int> widths;
};

using CharWidthTable = std::span<const uint16_t, 256>;

// One display mask of a number field. In its pattern
//
//   0 ? #   are digits; a leading or trailing zero shows as "0", as a blank as wide as one, or not at all
//   .       is the decimal separator
//   _x      is a blank as wide as x
//   *x      repeats x to fill the field
//   "text"  and every other character show as they are, and only so does a sign appear.
struct NUMBERFORMAT {
  static constexpr COLORREF kFieldColour = 0xFFFFFFFF;

  // Lays out the magnitude of `value`, which must stay finite when scaled. Without an available width nothing is
  // filled.
  NumberLayout Layout(double value, CharWidthTable widths, std::optional<int> available_width,
                      const NumberSeparators& separators = NumberSeparators::OfUser()) const;

  // The elements of the mask's group; the reader consumes the group's end too.
  void Read(RECORDARCHIVE& records);
  void Write(RECORDARCHIVE& records) const;

  friend bool operator==(const NUMBERFORMAT&, const NUMBERFORMAT&) = default;

  std::string pattern = "0.00";
  int16_t scale = 0;  // The value is shown times ten to this power: 2 for a percentage.
  bool grouping = false;
  COLORREF colour = kFieldColour;
};
