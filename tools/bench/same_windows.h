#pragma once

#include <string>

#include "bench/plain_page.h"

// The floor for a form in the page: the windows that the plug-in makes for one, in the same styles, places and
// scroll ranges, painted with plain GDI calls. They lie in a top-level window of their own over the browser's place,
// shown only while they are timed, so that neither covers the other.
class SameWindows {
 public:
  SameWindows(const PageDrawing& page, HMODULE resources, const CRect& place);
  ~SameWindows();
  SameWindows(const SameWindows&) = delete;
  SameWindows& operator=(const SameWindows&) = delete;

  // Each answers the milliseconds that it took.
  double Open(const std::string& path);  // Reads the form's stream, makes the windows and paints them.
  double Tab();                          // Moves the editor to the next field and paints both fields.

 private:
  class Shown;

  void CreateTree();
  void CreateEditor();
  void Paint(HWND window, HDC dc) const;
  void PaintToolbar(HDC dc) const;
  void PaintTips(HWND window, HDC dc) const;
  void PaintPageButtons(HDC dc) const;
  void PaintView(HWND window, HDC dc) const;

  const PageDrawing& page_;
  HMODULE resources_;
  HWND window_ = nullptr;
  HWND host_ = nullptr;  // Stands for the browser's window for the plug-in.
  HWND view_ = nullptr;
  HWND editor_ = nullptr;
  int field_ = 0;  // The one that the editor covers.
  CFont label_font_;
  CFont tip_font_;
};
