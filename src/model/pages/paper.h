#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/base/geometry.h"

// The fixed table of paper sizes, upright and in twips: eight standard papers, then the entry for any other size.
class PAPER {
 public:
  static constexpr int kLetter = 0;
  static constexpr int kCustom = 8;
  static constexpr int kCount = 9;

  // Nothing for an index outside the table.
  static std::optional<CSize> GetSize(int index);
  static std::string GetName(int index);
  // The DMPAPER_ code that a printer driver knows the paper by.
  static uint16_t GetNameId(int index);

  // The standard paper that has about these sides, whichever way up; else `kCustom`.
  static int FindBySize(int side, int other_side);
};

// What a printer's settings ask of the sheet. The size is the sheet's as it is fed, `length` down it, in twips; the
// printer turns a landscape page on it by itself.
void SetPaperSize(DEVMODE& mode, int length, int width);
void SetPaperOrientation(DEVMODE& mode, bool landscape);
