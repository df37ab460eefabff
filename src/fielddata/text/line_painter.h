#pragma once

#include <optional>

#include "fielddata/text/line_text.h"
#include "model/drawing/screen_clip.h"
#include "model/fonts/font_pool.h"
#include "model/objects/core/rotation.h"

// Draws lines of one layout on a target. It sets the device context up once for all of them, and puts it back.
//
// The target's clip rectangle goes with each piece of text, since changing a window's clipping is slow: each change
// reaches the display server. Only what cannot take the rectangle, lines and filled backgrounds, narrows the clipping.
class LinePainter {
 public:
  LinePainter(const TEXTLAYOUT& layout, const TEXTDRAWTARGET& target);
  ~LinePainter();
  LinePainter(const LinePainter&) = delete;
  LinePainter& operator=(const LinePainter&) = delete;

  // `erase` is filled with the device context's background colour in the same stroke, so that nothing flickers. The
  // part of the line that lies in `selection` is inverted.
  void Draw(const TEXTLINE& line, std::optional<CRect> erase = std::nullopt, TextRange selection = {});

 private:
  void DrawRuns(const LineText& text, int baseline, std::optional<CRect> erase);
  void InvertSelection(const LineText& text, const TEXTLINE& line, TextRange selection);
  void DrawRun(const LineText& text, const LineText::Run& run, int baseline, const CRect* erase);
  void DrawDecorations(const LineText& text, const LineText::Run& run, int baseline);
  void DrawUnderline(const LineText& text, const LineText::Run& run, int y);
  void DrawRule(int left, int right, int y);
  CPoint Place(CPoint point) const { return rotation_.Apply(point) + target_.origin; }
  void ClipDevice();

  const TEXTLAYOUT& layout_;
  const TEXTDRAWTARGET& target_;
  FontTarget font_target_;
  ROTATION rotation_;
  bool far_ = false;  // Whether the text may reach beyond GDI's coordinates, and must be cut to them.
  TextAlignScope alignment_;
  BkModeScope background_;
  std::optional<ScreenClipScope> clipped_;  // Once the clipping is narrowed to the target's clip rectangle.
};
