#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/gdi/gdi_objects.h"

// The point sizes that a typeface comes in, in ascending order.
struct FONTSIZELIST {
  // The larger one on a tie; `points` itself when the list is empty.
  int NearestTo(int points) const {
    const auto distance = [points](int size) { return std::abs(size - points); };
    return sizes.empty() ? points : *std::ranges::min_element(sizes.rbegin(), sizes.rend(), {}, distance);
  }

  std::vector<int> sizes;
  bool scalable = false;
};

// The default printer or, when there is none, the screen.
UniqueDC CreatePrinterDC();

// The printer's faces and the screen's scalable ones. The selection stays.
void FillFontNameCombo(HWND face_combo);

FONTSIZELIST FillFontSizeCombo(HWND size_combo, const std::string& face);

// The face that is selected or typed; the default face when there is neither.
std::string GetComboFontName(HWND face_combo);

// The selected point size; 12 when there is none.
int GetComboFontSize(HWND size_combo);
