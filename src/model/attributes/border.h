#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/base/geometry.h"
#include "model/attributes/figure.h"
#include "model/rules/rule_class.h"

class BASICSHADE;
class DRAWCONTEXT;
class FRAMEPIECE;
class RECORDARCHIVE;
class SHADE;

enum class LineStyle : uint8_t {
  Unset = 0,  // Drawn like Solid.
  Solid = 1,
  Dashed = 2,
  Dotted = 3,
  DashDot = 4,
  DashDotDot = 5,
  NoFrame = 6,  // What a group reports when none of its members has a frame.
};

// The frame of a form object, and the stroke of a line object. Rectangles and points are in page twips; the drawing is
// worked out in device pixels so that lines keep a whole width at every zoom.
class BORDER {
 public:
  static constexpr int kDoubleLineGap = 15;  // Twips.
  // Two inches. The time that the system takes over a curve grows with the square of the pen's width.
  static constexpr uint16_t kWidestDrawnFrame = 2880;

  BORDER() = default;
  // A copy's rounding follows from its width, whatever radius a file gave the source.
  BORDER(const BORDER& other) { *this = other; }
  BORDER& operator=(const BORDER& other);
  bool operator==(const BORDER&) const = default;

  LineStyle GetStyle() const { return style_; }
  // Ignores NoFrame and unknown styles. Returns the previous style.
  LineStyle SetStyle(LineStyle style);
  void SetNoFrameStyle() { style_ = LineStyle::NoFrame; }

  // As stored; the width that the frame is drawn with and makes room for is at most the widest drawn.
  uint16_t GetWidth() const { return width_; }
  uint16_t GetDrawnWidth() const { return std::min(width_, kWidestDrawnFrame); }
  void SetWidth(uint16_t twips);

  // 0 is no frame, 1 a single line, 2 a double line.
  uint16_t GetLineCount() const { return line_count_; }
  void SetLineCount(uint16_t count) { line_count_ = count; }

  COLORREF GetColour() const { return colour_; }
  void SetColour(COLORREF colour) { colour_ = colour; }

  // Corners are round when the flag is set, which only some kinds of object do, and there is a rounding.
  bool GetRoundedFlag() const { return rounded_flag_; }
  void SetRoundedFlag(bool flag) { rounded_flag_ = flag; }
  uint16_t GetRounding() const { return rounding_; }
  // Gives the frame the corner radius that suits its width, or none.
  void SetRounded(bool on);
  bool HasRoundCorners() const { return rounded_flag_ && rounding_ != 0; }

  bool HasFrame() const { return width_ != 0 && line_count_ > 0; }
  bool IsSolid() const { return style_ == LineStyle::Solid; }

  void Write(RECORDARCHIVE& records, uint8_t section_tag) const;
  void Read(RECORDARCHIVE& records);

  // The rectangle that the outer edge of a frame centred on `rect` covers.
  CRect GetLineRect(const DRAWCONTEXT& context, const CRect& rect) const;
  // The same in device pixels.
  CRect GetOuterDeviceRect(const DRAWCONTEXT& context, const CRect& rect) const;
  // The free area inside a frame centred on `rect`.
  CRect GetInnerRect(const DRAWCONTEXT& context, const CRect& rect) const;

  void Draw(DRAWCONTEXT& context, const CRect& rect, Figure figure, Force force = Force::No) const;
  // The frame of a box, with its round corners.
  void DrawRoundFrame(DRAWCONTEXT& context, const CRect& rect, Force force = Force::No) const;
  // A box: its fill, if any, then its frame. A caller that has the line rectangle at hand passes it on.
  void DrawRect(DRAWCONTEXT& context, const SHADE* shade, const CRect& rect,
                const std::optional<CRect>& line_rect = std::nullopt, Force force = Force::No) const;
  // Fills `line_rect` up to the outer edge of the frame, round corners included.
  void FillFrameArea(DRAWCONTEXT& context, const SHADE& shade, const CRect& line_rect, Force force = Force::No) const;
  // Frame and fill in one GDI call, for metafiles, which cannot clip.
  void DrawSimpleRoundRect(DRAWCONTEXT& context, const CRect& rect, const BASICSHADE* shade) const;
  // A vertical line if `span` is narrower than high, else a horizontal one.
  void DrawOrthoLine(DRAWCONTEXT& context, const CRect& span) const;
  void DrawLine(DRAWCONTEXT& context, CPoint from, CPoint to) const;

  RuleClass GetRuleClass() const;
  uint16_t GetRulePercent() const;
  // The printer rules that make up the frame of `line_rect`, or the stroke of a straight line object. Null without a
  // frame.
  std::unique_ptr<FRAMEPIECE> AddPieces(const CRect& line_rect, bool line_object = false, bool vertical = false) const;

 private:
  bool IsLeftToRules(const DRAWCONTEXT& context, Force force) const;
  void WriteRounding(RECORDARCHIVE& records) const;
  void ReadRounding(RECORDARCHIVE& records);
  std::unique_ptr<FRAMEPIECE> MakeFramePieces(const CRect& ring, int radius, int thickness) const;
  std::unique_ptr<FRAMEPIECE> MakeLinePieces(const CRect& rect, bool vertical) const;

  LineStyle style_ = LineStyle::Solid;
  uint16_t width_ = 20;
  uint16_t line_count_ = 1;
  COLORREF colour_ = RGB(0, 0, 0);
  bool rounded_flag_ = false;
  uint16_t rounding_ = 0;
};
