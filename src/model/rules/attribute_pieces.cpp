// How frames, fills and shadows become pieces.

#include <algorithm>
#include <initializer_list>

#include "model/attributes/border.h"
#include "model/attributes/shade.h"
#include "model/attributes/shadow.h"
#include "model/rules/frame_piece.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// On paper the gap of a double line is as many piece units as it is twips on the screen; so is a corner's radius.
constexpr int kGap = BORDER::kDoubleLineGap;

void AppendRules(FRAMEPIECE& container, RuleFill fill, std::initializer_list<CRect> rules) {
  for (const CRect& rule : rules) {
    if (!rule.IsRectEmpty()) container.GetChildren().AppendChild(std::make_unique<RULEPIECE>(rule, fill));
  }
}

void AppendCorners(FRAMEPIECE& container, RuleFill fill, int inner_radius, int radius) {
  using enum CORNERPIECE::Corner;
  const CRect outer = container.GetRect();
  const CRect centres = outer.Inflated(-radius, -radius);
  const auto append = [&](CORNERPIECE::Corner corner, const CRect& rect) {
    container.GetChildren().AppendChild(std::make_unique<CORNERPIECE>(rect, fill, corner, inner_radius, radius));
  };
  append(TopLeft, {outer.left, outer.top, centres.left, centres.top});
  append(BottomLeft, {outer.left, centres.bottom, centres.left, outer.bottom});
  append(TopRight, {centres.right, outer.top, outer.right, centres.top});
  append(BottomRight, {centres.right, centres.bottom, outer.right, outer.bottom});
}

std::unique_ptr<FRAMEPIECE> MakeComposite(const CRect& rect) {
  auto container = std::make_unique<FRAMEPIECE>(rect);
  container->SetComposite();
  return container;
}

}  // namespace

std::unique_ptr<FRAMEPIECE> MakeRectPieces(const CRect& twips, int radius, RuleFill fill) {
  const CRect rect = ToPieceUnits(twips);
  auto piece = std::make_unique<RULEPIECE>(rect, fill);
  if (radius > 0) {
    const CRect centres = rect.Inflated(-radius, -radius);
    AppendRules(*piece, fill,
                {{centres.left, rect.top, centres.right, centres.top},
                 {rect.left, centres.top, rect.right, centres.bottom},
                 {centres.left, centres.bottom, centres.right, rect.bottom}});
    AppendCorners(*piece, fill, 0, radius);
  }
  return piece;
}

// A frame that is not solid is drawn through GDI; its white pieces only keep the way clear for it.
RuleClass BORDER::GetRuleClass() const {
  if (!IsSolid() || !HasFrame() || colour_ == kWhite) return RuleClass::White;
  return colour_ == kBlack ? RuleClass::Black : RuleClass::Grey;
}

uint16_t BORDER::GetRulePercent() const { return IsSolid() && HasFrame() ? GetDarkness(colour_) : 0; }

std::unique_ptr<FRAMEPIECE> BORDER::AddPieces(const CRect& line_rect, bool line_object, bool vertical) const {
  if (!HasFrame()) return nullptr;
  const CRect rect = ToPieceUnits(line_rect);
  if (line_object) return MakeLinePieces(rect, vertical);

  const int lines = line_count_ > 1 ? 2 : 1;
  const int thickness = std::max((GetDrawnWidth() - (lines - 1) * kDoubleLineGap) / lines / 2, 1);
  auto container = MakeComposite(rect);
  for (int line = 0; line < lines; ++line) {
    const int inset = line * (thickness + kGap);
    const int radius = std::max(rounding_ - inset, 0);
    container->GetChildren().AppendChild(MakeFramePieces(rect.Inflated(-inset, -inset), radius, thickness));
  }
  return container;
}

std::unique_ptr<FRAMEPIECE> BORDER::MakeFramePieces(const CRect& ring, int radius, int thickness) const {
  const RuleFill fill{GetRuleClass(), GetRulePercent()};
  const CRect inner = ring.Inflated(-thickness, -thickness);
  const CRect straight = ring.Inflated(-radius, radius > 0 ? -radius : -thickness);
  auto container = MakeComposite(ring);
  AppendRules(*container, fill,
              {{straight.left, ring.top, straight.right, inner.top},
               {straight.left, inner.bottom, straight.right, ring.bottom},
               {ring.left, straight.top, inner.left, straight.bottom},
               {inner.right, straight.top, ring.right, straight.bottom}});
  if (radius > 0) AppendCorners(*container, fill, radius - thickness, radius);
  return container;
}

std::unique_ptr<FRAMEPIECE> BORDER::MakeLinePieces(const CRect& rect, bool vertical) const {
  const RuleFill fill{GetRuleClass(), GetRulePercent()};
  auto line = std::make_unique<RULEPIECE>(rect, fill);
  line->SetComposite();
  if (line_count_ == 1) return line;

  // A line too thin for two strokes gets no children, and so stays a single rule.
  const int stroke = ((vertical ? rect.Width() : rect.Height()) - kGap) / 2;
  if (vertical) {
    AppendRules(*line, fill,
                {{rect.left, rect.top, rect.left + stroke, rect.bottom},
                 {rect.right - stroke, rect.top, rect.right, rect.bottom}});
  } else {
    AppendRules(*line, fill,
                {{rect.left, rect.top, rect.right, rect.top + stroke},
                 {rect.left, rect.bottom - stroke, rect.right, rect.bottom}});
  }
  return line;
}

RuleClass BASICSHADE::GetRuleClass() const {
  const bool white =
      (pattern_ == kForegroundOnly && foreground_ == kWhite) || (pattern_ == kBackgroundOnly && background_ == kWhite);
  return !CanPrintAsRules() || white ? RuleClass::White : RuleClass::Grey;
}

uint16_t BASICSHADE::GetRulePercent() const {
  if (IsSpecialPattern()) return 0;
  const int coverage = 10 * pattern_;
  return (coverage * GetDarkness(foreground_) + (100 - coverage) * GetDarkness(background_)) / 100;
}

std::unique_ptr<FRAMEPIECE> BASICSHADE::AddPieces(const CRect& rect, int rounding) const {
  return IsTransparent() ? nullptr : MakeRectPieces(rect, rounding, {GetRuleClass(), GetRulePercent()});
}

RuleClass SHADOW::GetRuleClass() const { return HasShadow() ? RuleClass::Grey : RuleClass::White; }

uint16_t SHADOW::GetRulePercent() const { return HasShadow() ? GetDarkness(colour_) : 0; }

std::unique_ptr<FRAMEPIECE> SHADOW::AddPieces(const CRect& rect, int rounding) const {
  if (!HasShadow()) return nullptr;
  auto shadow = MakeRectPieces(rect + CPoint(x_offset_, y_offset_), rounding, {GetRuleClass(), GetRulePercent()});
  shadow->ClipAgainst(*MakeRectPieces(rect, rounding, {RuleClass::White, 0}));
  return shadow;
}

std::unique_ptr<FRAMEPIECE> SHADOW::AddTablePieces(const CRect& rect, CPoint body_corner) const {
  if (!HasShadow()) return nullptr;
  const RuleFill fill{GetRuleClass(), GetRulePercent()};
  auto container = std::make_unique<FRAMEPIECE>(ToPieceUnits(rect + CPoint(x_offset_, y_offset_)), fill);
  const auto append = [&](std::initializer_list<CRect> strips) {
    for (const CRect& strip : strips) AppendRules(*container, fill, {ToPieceUnits(strip)});
  };

  const auto [left, top, right, bottom] = static_cast<const RECT&>(rect);
  const auto [x, y] = static_cast<const POINT&>(body_corner);
  const int dx = x_offset_;
  const int dy = y_offset_;
  if (dx > 0 && dy > 0) {
    append({{left + dx, bottom, right + dx, bottom + dy}, {right, top + dy, right + dx, bottom}});
  } else if (dx > 0) {
    append(
        {{left + dx, y + dy, x + dx, y}, {x + dx, top + dy, right + dx, top}, {right, top, right + dx, bottom + dy}});
  } else if (dy > 0) {
    append({{x + dx, top + dy, x, y + dy},
            {left + dx, y + dy, left, bottom + dy},
            {left, bottom, right + dx, bottom + dy}});
  } else {
    append({{left + dx, y + dy, left, bottom + dy},
            {left, y + dy, x, y},
            {x + dx, top + dy, x, y + dy},
            {x, top + dy, right + dx, top}});
  }
  return container;
}
