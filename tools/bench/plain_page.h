#pragma once

#include <string>
#include <vector>

#include "bench/bench_forms.h"
#include "framework/gdi/gdi_objects.h"

// The floors: the least that the bare platform must do for each job, in a top-level window of its own.
class PlainPage {
 public:
  explicit PlainPage(const CRect& place);
  ~PlainPage();
  PlainPage(const PlainPage&) = delete;
  PlainPage& operator=(const PlainPage&) = delete;

  // Each answers the milliseconds that it took.
  double Open(const std::string& path);  // Reads the form's stream, makes a child window and paints the page in it.
  double Repaint();
  double Tab();  // Creates, focuses and destroys a child window.

 private:
  void CreatePage();
  void Paint(HDC dc) const;

  std::vector<Entry> entries_;  // In pixels.
  CFont font_;
  CBrush fill_{CreateSolidBrush(kFieldFill)};
  CBrush frame_{CreateSolidBrush(kFieldFrame)};
  HWND window_ = nullptr;
  HWND page_ = nullptr;
};
