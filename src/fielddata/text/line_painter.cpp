/*
 * Paints laid-out lines with GDI, run by run. Draw turns a line into a LineText, which settles
 * where each character goes on this target, then draws the text and rules of each run, and inverts
 * the selection last. Text and rules keep to coordinates within the box until Place turns them and
 * adds the origin. ClipDevice narrows the clipping at the first call that needs it, and it stays
 * so for the rest of the painter's life.
 */
#include "fielddata/text/line_painter.h"

#include <algorithm>
#include <tuple>

#include "model/drawing/far_geometry.h"

namespace {

// A size of 240 gives a pen 6 wide. Below 40 the width comes to 0, for which GDI draws a line one
// pixel wide.
constexpr int kSizePerPenWidth = 40;

// In twips. Where the descent has no room for both, the second line of a double underline keeps off its bottom.
constexpr int kLeastUnderlineGap = 30;
constexpr int kUnderlineClearance = 15;

// In twips, how far beyond its box a text may still draw: the overhang of a letter or the descent of a last line.
constexpr int kTextReachBeyondBox = 1440;

}  // namespace

LinePainter::LinePainter(const TEXTLAYOUT& layout, const TEXTDRAWTARGET& target)
    : layout_(layout),
      target_(target),
      font_target_(target.dc, target.device.kind, target.device.zoom.x),
      alignment_(target.dc, TA_BASELINE),
      background_(target.dc, TRANSPARENT) {
  const auto angle = static_cast<int16_t>(layout.GetStyle().angle);
  if (angle != 0) rotation_.Set({CPoint(), layout.GetBox()}, angle);
  // Turned or not, the text of a box stays well within the box widened by its larger side.
  const CSize box = layout.GetBox();
  // A box of 3000 by 1000 is widened by 4440 on each side. If that still fits, DrawRun and
  // DrawRule can skip their checks of single characters and rules.
  const int reach = std::max(box.cx, box.cy) + kTextReachBeyondBox;
  far_ = !FitsGdi(CRect(target.origin, box).Inflated(reach, reach));
}

// The body runs before the members are destroyed, so the font goes back before the alignment,
// background mode and clipping do.
LinePainter::~LinePainter() { GetFontPool().RestoreFont(font_target_); }

void LinePainter::Draw(const TEXTLINE& line, std::optional<CRect> erase, TextRange selection) {
  const LineText text(layout_, line, target_);
  DrawRuns(text, line.GetBaseline(), erase);
  if (!selection.empty()) InvertSelection(text, line, selection);
}

void LinePainter::DrawRuns(const LineText& text, int baseline, std::optional<CRect> erase) {
  if (erase) *erase = HoldTo(*erase + target_.origin, kGdiReach);
  for (const LineText::Run& run : text.GetRuns()) {
    // The first run fills the rectangle for the whole line. If a later run did so, it would wipe
    // out the runs before it.
    DrawRun(text, run, baseline, erase && run.first == 0 ? &*erase : nullptr);
    DrawDecorations(text, run, baseline);
  }
}

void LinePainter::ClipDevice() {
  if (target_.clip && !clipped_) clipped_.emplace(target_.dc, *target_.clip);
}

void LinePainter::InvertSelection(const LineText& text, const TEXTLINE& line, TextRange selection) {
  const CRect selected(text.GetXOfPosition(selection.begin), line.GetTop(), text.GetXOfPosition(selection.end),
                       line.GetBottom());
  // Positions outside the line are held to its edges, so a selection that lies wholly before or
  // behind it has no width.
  if (selected.IsRectEmpty()) return;
  ClipDevice();
  const CRect placed = HoldTo(selected + target_.origin, kGdiReach);
  InvertRect(target_.dc, &placed);
}

void LinePainter::DrawRun(const LineText& text, const LineText::Run& run, int baseline, const CRect* erase) {
  std::string_view characters = text.GetCharacters().substr(run.first, run.count);
  // In a run of spaces the search answers npos, and adding 1 wraps it to 0, which leaves no
  // characters. Such a run must still go on when it has a rectangle to erase.
  characters = characters.substr(0, characters.find_last_not_of(' ') + 1);
  if (characters.empty() && !erase) return;

  // Characters that start or end beyond GDI's coordinates lie far off any page; the rest keep their places.
  size_t first = run.first;
  size_t end = run.first + characters.size();
  const auto reaches = [&](size_t index) { return FitsGdi(Place({text.GetEdge(index), baseline})); };
  // If either end is out of reach, characters are dropped from both sides until the outermost ones
  // left have both edges within reach.
  if (far_ && (!reaches(first) || !reaches(end))) {
    while (first < end && !(reaches(first) && reaches(first + 1))) ++first;
    while (end > first && !(reaches(end) && reaches(end - 1))) --end;
    if (first == end && !erase) return;
    characters = text.GetCharacters().substr(first, end - first);
  }

  GetFontPool().SelectFont(font_target_, run.format, layout_.GetStyle().angle);
  const CPoint start = Place({text.GetEdge(first), baseline});
  if (erase) ClipDevice();
  // The rectangle clips exactly as the same rectangle in the device's clipping would.
  const bool clips = target_.clip && !clipped_;
  // ExtTextOut takes one rectangle, either to fill or to clip with. When it is the one to fill,
  // the device itself has been clipped above.
  const UINT options = erase ? ETO_OPAQUE : clips ? ETO_CLIPPED : 0;
  // Passing the widths puts each character at its edge in the LineText, whatever advance the font
  // itself would give it.
  ExtTextOut(target_.dc, start.x, start.y, options, clips ? &*target_.clip : erase, characters.data(),
             static_cast<UINT>(characters.size()), &text.GetWidths()[first]);
}

void LinePainter::DrawDecorations(const LineText& text, const LineText::Run& run, int baseline) {
  const CHARFORMAT& format = run.format;
  const bool struck = format.strike_out == CHARFORMAT::kOn;
  if (!struck && format.underline == UnderlineKind::None) return;

  ClipDevice();
  const LineMetrics font = layout_.GetMetrics(format);
  const CPen pen(CreatePen(PS_SOLID, format.size / kSizePerPenWidth, format.GetInk()));
  const SelectScope select(target_.dc, pen);
  if (struck) DrawRule(text.GetEdge(run.first), text.GetEdge(run.first + run.count), baseline - font.ascent / 3);

  if (format.underline == UnderlineKind::Double) {
    // A descent of 100 gives a gap of 50. A descent of 40 asks for 30, but is held to 25 to keep
    // clear of the bottom.
    const int gap = std::min(std::max(font.descent / 2, kLeastUnderlineGap), font.descent - kUnderlineClearance);
    DrawUnderline(text, run, baseline);
    DrawUnderline(text, run, baseline + gap);
  } else if (format.underline == UnderlineKind::Single || format.underline == UnderlineKind::Words) {
    DrawUnderline(text, run, baseline + font.descent / 2);
  }
}

void LinePainter::DrawUnderline(const LineText& text, const LineText::Run& run, int y) {
  const std::string_view characters = text.GetCharacters();
  const auto is_gap = [&](size_t index) {
    // The space that ends the whole line never gets a rule, while the others are left out only
    // when words are underlined singly.
    return characters[index] == ' ' && (run.format.underline == UnderlineKind::Words || index + 1 == characters.size());
  };
  const size_t end = run.first + run.count;
  for (size_t index = run.first; index < end; ++index) {
    const size_t first = index;
    while (index < end && !is_gap(index)) ++index;
    // With words underlined, "ab cd" gets one rule over characters 0 to 1 and another over 3 to 4.
    // The step of the outer loop passes the space between them.
    if (index > first) DrawRule(text.GetEdge(first), text.GetEdge(index), y);
  }
}

void LinePainter::DrawRule(int left, int right, int y) {
  CPoint from = Place({left, y});
  CPoint to = Place({right, y});
  if (far_) {
    // The rule is cut as a segment after both ends are placed, so a slanting one keeps its slope.
    const auto shown = ClipSegment(from, to, kGdiReach);
    if (!shown) return;
    std::tie(from, to) = *shown;
  }
  MoveToEx(target_.dc, from.x, from.y, nullptr);
  LineTo(target_.dc, to.x, to.y);
}
