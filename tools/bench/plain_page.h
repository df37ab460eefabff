#pragma once

#include <string>
#include <vector>

#include "bench/bench_forms.h"
#include "framework/gdi/gdi_objects.h"

// The page of every bench form, drawn with plain GDI calls in pixels from its top left corner.
class PageDrawing {
 public:
  PageDrawing();

  void Paint(HDC dc) const;
  void PaintField(HDC dc, int index) const;  // Its fill, frame and value.
  const CRect& field_rect(int index) const { return entries_[index].field_rect; }

 private:
  void Write(HDC dc, const std::string& text, const CRect& rect) const;

  std::vector<Entry> entries_;  // In pixels.
  CFont font_;
  CBrush fill_{CreateSolidBrush(kFieldFill)};
  CBrush frame_{CreateSolidBrush(kFieldFrame)};
};

// The first floors: the least that the bare platform must do for each job, in a top-level window of its own.
class PlainPage {
 public:
  explicit PlainPage(const CRect& place);
  ~PlainPage();
  PlainPage(const PlainPage&) = delete;
  PlainPage& operator=(const PlainPage&) = delete;

  const PageDrawing& drawing() const { return drawing_; }

  // Each answers the milliseconds that it took.
  double Open(const std::string& path);  // Reads the form's stream, makes a child window and paints the page in it.
  double Repaint();
  double Tab();  // Creates, focuses and destroys a child window.

 private:
  void CreatePage();

  PageDrawing drawing_;
  HWND window_ = nullptr;
  HWND page_ = nullptr;
};

// Reads the bytes of a form's stream of contents, and nothing more.
void ReadContents(const std::string& path);
