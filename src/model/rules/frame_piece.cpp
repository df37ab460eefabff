#include "model/rules/frame_piece.h"

#include <algorithm>
#include <cmath>

#include "model/drawing/draw_context.h"

namespace {

constexpr int kBandHeight = 5;

// Every cut nests the remains one level deeper. From this level on they take the place of the piece that was cut.
constexpr int kDeepestNesting = 25;

// What is left of `rect` around `cover`, which overlaps it.
std::vector<CRect> Subtract(const CRect& rect, const CRect& cover) {
  const CRect common = rect & cover;
  std::vector<CRect> remains{{rect.left, rect.top, rect.right, common.top},
                             {rect.left, common.top, common.left, common.bottom},
                             {common.right, common.top, rect.right, common.bottom},
                             {rect.left, common.bottom, rect.right, rect.bottom}};
  std::erase_if(remains, [](const CRect& remainder) { return remainder.IsRectEmpty(); });
  return remains;
}

// Half the chord of a circle at `offset` from its centre.
int HalfChord(int radius, int offset) {
  return offset < radius ? static_cast<int>(std::sqrt(1.0 * radius * radius - 1.0 * offset * offset)) : 0;
}

CRect MirrorUpward(const CRect& band) { return {band.left, -band.bottom, band.right, -band.top}; }
CRect MirrorLeftward(const CRect& band) { return {-band.right, band.top, -band.left, band.bottom}; }

}  // namespace

CRect ToPieceUnits(const CRect& twips) {
  return {twips.left >> 1, twips.top >> 1, twips.right >> 1, twips.bottom >> 1};
}

CRect PieceUnitsToTwips(const CRect& units) {
  return {2 * units.left, 2 * units.top, 2 * units.right, 2 * units.bottom};
}

void PIECELIST::AddPiece(std::unique_ptr<FRAMEPIECE> piece) {
  if (!piece) return;
  for (const auto& earlier : pieces_) earlier->ClipAgainst(*piece);
  AppendChild(std::move(piece));
}

void PIECELIST::AppendChild(std::unique_ptr<FRAMEPIECE> piece) {
  piece->children_.SetDepth(depth_ + 1);
  pieces_.push_back(std::move(piece));
}

void PIECELIST::SetDepth(int depth) {
  depth_ = depth;
  for (const auto& piece : pieces_) piece->children_.SetDepth(depth + 1);
}

bool PIECELIST::Print(DRAWCONTEXT& context) const {
  const int escape = DRAWPATTERNRECT;
  if (context.GetDC().Escape(QUERYESCSUPPORT, sizeof escape, &escape, nullptr) <= 0) return false;
  for (const auto& piece : pieces_) piece->Print(context);
  return true;
}

bool FRAMEPIECE::IsNotEmpty() const { return !rect_.IsRectEmpty(); }

void FRAMEPIECE::Expand() {
  if (!IsCurved() || !IsNotEmpty() || std::exchange(expanded_, true)) return;
  AppendRules(GetRules());
}

void FRAMEPIECE::Collapse() {
  if (std::exchange(expanded_, false)) children_.RemoveAll();
}

// Without any rules nothing is left of the piece.
void FRAMEPIECE::AppendRules(const std::vector<CRect>& rules) {
  for (const CRect& rule : rules) children_.AppendChild(std::make_unique<RULEPIECE>(rule, fill_));
  if (children_.IsEmpty()) Clear();
}

void FRAMEPIECE::Clear() {
  children_.RemoveAll();
  rect_ = {};
}

bool FRAMEPIECE::IsCutBy(const CRect& cover) const {
  return fill_.rule_class != RuleClass::White && !(rect_ & cover).IsRectEmpty();
}

void FRAMEPIECE::ClipAgainst(const FRAMEPIECE& other) {
  if (!IsCutBy(other.rect_)) return;
  if ((rect_ & other.rect_) == rect_ && !other.composite_ && !IsCurved() && !other.IsCurved()) return Clear();
  if (other.IsLeaf()) return ClipAgainstLeaf(other);
  for (const auto& child : other.children_) ClipAgainst(*child);
}

void FRAMEPIECE::ClipAgainstLeaf(const FRAMEPIECE& other) {
  Expand();
  if (!children_.IsEmpty() && children_.depth_ < kDeepestNesting) {
    for (const auto& child : children_) child->ClipAgainst(other);
  } else if (other.IsCurved()) {
    for (const CRect& band : other.GetRules()) SplitBy(band);
  } else {
    SplitBy(other.rect_);
  }
}

// Nests no deeper than one level: a child that is cut gives way to its remains.
void FRAMEPIECE::SplitBy(const CRect& cover) {
  if (!IsCutBy(cover)) return;
  Expand();
  if (children_.IsEmpty()) return AppendRules(Subtract(rect_, cover));

  for (auto& child : std::exchange(children_.pieces_, {})) {
    if (child->IsCutBy(cover)) {
      child->SplitBy(cover);
      for (auto& remainder : child->children_.pieces_) children_.AppendChild(std::move(remainder));
    } else {
      children_.pieces_.push_back(std::move(child));
    }
  }
  if (children_.IsEmpty()) Clear();
}

void FRAMEPIECE::Print(DRAWCONTEXT& context) const {
  if (children_.IsEmpty()) return PrintSelf(context);
  for (const auto& child : children_) child->Print(context);
}

void FRAMEPIECE::PrintSelf(DRAWCONTEXT& context) const {
  if (!IsNotEmpty() || fill_.rule_class == RuleClass::White) return;
  for (const CRect& rule : GetRules()) {
    const CRect pixels = context.PageToDevice(PieceUnitsToTwips(rule));
    const DRAWPATRECT request{pixels.TopLeft(), CPoint(std::max(pixels.Width(), 1), std::max(pixels.Height(), 1)),
                              static_cast<WORD>(fill_.rule_class), fill_.percent};
    context.GetDC().Escape(DRAWPATTERNRECT, sizeof request, &request, nullptr);
  }
}

std::vector<CRect> CORNERPIECE::GetRules() const {
  std::vector<CRect> bands;
  for (int offset = 0; offset < outer_radius_; offset += kBandHeight) bands.push_back(OrientBand(GetBand(offset)));
  if (IsUpper()) std::reverse(bands.begin(), bands.end());
  return bands;
}

// To the right of and below the arc's centre.
CRect CORNERPIECE::GetBand(int offset) const {
  return {HalfChord(inner_radius_, offset), offset, HalfChord(outer_radius_, offset), offset + kBandHeight};
}

CRect CORNERPIECE::OrientBand(const CRect& band) const {
  const bool left = corner_ == Corner::TopLeft || corner_ == Corner::BottomLeft;
  const CPoint centre(left ? GetRect().right : GetRect().left, IsUpper() ? GetRect().bottom : GetRect().top);
  const CRect turned = IsUpper() ? MirrorUpward(band) : band;
  return (left ? MirrorLeftward(turned) : turned) + centre;
}

std::vector<CRect> ROUNDPIECE::GetRules() const {
  const CSize half(GetRect().Width() / 2, GetRect().Height() / 2);
  const CPoint centre = GetRect().TopLeft() + half;
  std::vector<CRect> bands;
  for (int offset = 0; offset < half.cy; offset += kBandHeight) bands.push_back(MirrorUpward(GetBand(offset)) + centre);
  std::reverse(bands.begin(), bands.end());
  for (int offset = 0; offset < half.cy; offset += kBandHeight) bands.push_back(GetBand(offset) + centre);
  return bands;
}

// Below the centre.
CRect ROUNDPIECE::GetBand(int offset) const {
  const int half_width = GetRect().Width() / 2;
  const int reach = HalfChord(half_width, static_cast<int>(int64_t{offset} * half_width / (GetRect().Height() / 2)));
  return {-reach, offset, reach, offset + kBandHeight};
}
