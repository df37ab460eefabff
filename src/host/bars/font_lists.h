#pragma once

#include <string>
#include <vector>

#include "framework/gdi/gdi_objects.h"

// The point sizes that a typeface comes in, in ascending order.
struct FONTSIZELIST {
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
