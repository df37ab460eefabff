#pragma once

// A printer that knows the DRAWPATTERNRECT escape fills rectangles, "rules", far faster than it prints GDI's output. It
// cannot paint one rule over another, though, so a page becomes a tree of pieces in which later pieces have cut away
// what they cover of earlier ones. Pieces are measured in units of two twips.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/geometry.h"
#include "model/rules/rule_class.h"

class DRAWCONTEXT;
class FRAMEPIECE;

CRect ToPieceUnits(const CRect& twips);
CRect PieceUnitsToTwips(const CRect& units);

// How the printer fills a piece: the class of its rules, and how dark a grey one is, in percent.
struct RuleFill {
  RuleClass rule_class = RuleClass::Grey;
  uint16_t percent = 100;
};

// Pieces in the order in which they were laid down.
class PIECELIST {
 public:
  // Cuts every piece by `piece`, then appends it. Null is ignored.
  void AddPiece(std::unique_ptr<FRAMEPIECE> piece);
  // Appends without cutting.
  void AppendChild(std::unique_ptr<FRAMEPIECE> piece);
  void RemoveAll() { pieces_.clear(); }

  // False if the printer does not know rules.
  bool Print(DRAWCONTEXT& context) const;

  bool IsEmpty() const { return pieces_.empty(); }
  auto begin() const { return pieces_.begin(); }
  auto end() const { return pieces_.end(); }

 private:
  friend class FRAMEPIECE;

  void SetDepth(int depth);

  std::vector<std::unique_ptr<FRAMEPIECE>> pieces_;
  int depth_ = 1;
};

// A container of pieces, and the base of those that print. A piece with children prints only its children.
class FRAMEPIECE {
 public:
  explicit FRAMEPIECE(const CRect& rect = {}, RuleFill fill = {}) : rect_(rect), fill_(fill) {}
  virtual ~FRAMEPIECE() = default;

  const CRect& GetRect() const { return rect_; }
  RuleFill GetFill() const { return fill_; }
  PIECELIST& GetChildren() { return children_; }
  const PIECELIST& GetChildren() const { return children_; }
  // A composite piece's rectangle only bounds its children; it does not cover what lies inside.
  void SetComposite() { composite_ = true; }

  bool IsNotEmpty() const;
  bool IsLeaf() const { return IsCurved() || children_.IsEmpty(); }
  virtual bool IsCurved() const { return false; }
  // The rules that the piece prints while it has no children, from top to bottom.
  virtual std::vector<CRect> GetRules() const { return {}; }

  // Turns the bands of a curved piece into its children, and back.
  void Expand();
  void Collapse();

  // Cuts away what a later piece covers.
  void ClipAgainst(const FRAMEPIECE& other);

  void Print(DRAWCONTEXT& context) const;

 private:
  friend class PIECELIST;

  void PrintSelf(DRAWCONTEXT& context) const;
  void ClipAgainstLeaf(const FRAMEPIECE& other);
  bool IsCutBy(const CRect& cover) const;
  void SplitBy(const CRect& cover);
  void AppendRules(const std::vector<CRect>& rules);
  void Clear();

  PIECELIST children_;
  CRect rect_;
  RuleFill fill_;
  bool composite_ = false;
  bool expanded_ = false;
};

// One straight rule.
class RULEPIECE : public FRAMEPIECE {
 public:
  using FRAMEPIECE::FRAMEPIECE;

  std::vector<CRect> GetRules() const override { return {GetRect()}; }
};

// A quarter of a ring, or of a disc if the inner radius is 0, made of horizontal bands.
class CORNERPIECE : public FRAMEPIECE {
 public:
  enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

  CORNERPIECE(const CRect& rect, RuleFill fill, Corner corner, int inner_radius, int outer_radius)
      : FRAMEPIECE(rect, fill), corner_(corner), inner_radius_(inner_radius), outer_radius_(outer_radius) {}

  bool IsCurved() const override { return true; }
  std::vector<CRect> GetRules() const override;

 private:
  bool IsUpper() const { return corner_ == Corner::TopLeft || corner_ == Corner::TopRight; }
  CRect GetBand(int offset) const;
  CRect OrientBand(const CRect& band) const;

  Corner corner_;
  int inner_radius_;
  int outer_radius_;
};

// The ellipse that fills the rectangle, made of horizontal bands.
class ROUNDPIECE : public FRAMEPIECE {
 public:
  using FRAMEPIECE::FRAMEPIECE;

  bool IsCurved() const override { return true; }
  std::vector<CRect> GetRules() const override;

 private:
  CRect GetBand(int offset) const;
};

// The pieces that fill a rectangle given in twips, with corners of `radius` piece units.
std::unique_ptr<FRAMEPIECE> MakeRectPieces(const CRect& twips, int radius, RuleFill fill);
