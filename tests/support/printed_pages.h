#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/base/geometry.h"

// Where the test printer's jobs end up.
inline constexpr char kPrinterOutput[] = "C:\\printed.ps";

// One sheet of a PostScript file as Ghostscript renders it. Rectangles are twips from the sheet's corner.
class PrintedPage {
 public:
  static constexpr int kTwipsPerDot = 10;

  PrintedPage(CSize dots, std::string pixels) : dots_(dots), pixels_(std::move(pixels)) {}

  CSize size() const { return {dots_.cx * kTwipsPerDot, dots_.cy * kTwipsPerDot}; }
  // The smallest rectangle around everything of that colour; empty when there is nothing.
  CRect ExtentOf(COLORREF colour) const;
  bool IsBlank(const CRect& area) const;
  bool operator==(const PrintedPage& other) const = default;

 private:
  COLORREF At(int x, int y) const;

  CSize dots_;
  std::string pixels_;
};

// None when there is no such file.
std::vector<PrintedPage> RenderPrintedPages(const std::string& path = kPrinterOutput);
