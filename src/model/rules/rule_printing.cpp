/*
 * Prints a page in two passes: the frame pieces of its objects go out first as one tree of rules,
 * then each object draws itself. The first pass walks from lowest to topmost and records where
 * later pieces overlap objects with a complex style; the second paints those overlaps white.
 */
#include "model/rules/rule_printing.h"

#include "model/drawing/draw_context.h"
#include "model/objects/core/object_list.h"
#include "model/rules/frame_piece.h"

namespace {

// From the lowest to the topmost, with the members of groups in place of the groups.
std::vector<FORMOBJ*> ListPage(const FOBJLIST& objects, const DRAWCONTEXT& context, uint16_t page) {
  std::vector<FORMOBJ*> on_page;
  for (FORMOBJ& object : objects.Tree()) {
    if (object.GetPage() == page && object.GetType() != ObjectType::Group && object.IsDrawnIn(context)) {
      on_page.push_back(&object);
    }
  }
  return on_page;
}

}  // namespace

void CUTOUTLIST::Add(const CRect& rect, const FORMOBJ& object) { cutouts_.push_back({rect, &object, {}}); }

void CUTOUTLIST::NotePiece(FRAMEPIECE& piece) {
  for (CUTOUT& cutout : cutouts_) cutout.NotePiece(piece);
}

// Descends to the leaves and notes the overlap with each. A cutout from 0 to 100 across a leaf
// from 80 to 140 notes 80 to 100.
void CUTOUTLIST::CUTOUT::NotePiece(FRAMEPIECE& piece) {
  const CRect overlap = rect & piece.GetRect();
  if (overlap.IsRectEmpty()) return;
  // Unexpanded, a curved piece would count with its whole rectangle, empty corners included.
  piece.Expand();
  if (piece.GetChildren().IsEmpty()) overlaps.push_back(overlap);
  for (const auto& child : piece.GetChildren()) NotePiece(*child);
}

void CUTOUTLIST::Erase(const FORMOBJ& object, DRAWCONTEXT& context) const {
  for (const CUTOUT& cutout : cutouts_) {
    if (cutout.object != &object) continue;
    for (const CRect& overlap : cutout.overlaps) {
      const CRect logical = context.PageToLogical(PieceUnitsToTwips(overlap));
      FillRect(context.GetDC(), &logical, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
  }
}

bool PrintPageAsRules(const FOBJLIST& objects, DRAWCONTEXT& context, uint16_t page) {
  if (!context.rule_printing) return false;
  const std::vector<FORMOBJ*> on_page = ListPage(objects, context, page);

  PIECELIST pieces;
  CUTOUTLIST cutouts;
  for (const FORMOBJ* object : on_page) {
    if (std::unique_ptr<FRAMEPIECE> piece = object->AddFramePieces(context)) {
      // Comes before this object's own cutout is added, or the object would erase its own rules.
      cutouts.NotePiece(*piece);
      pieces.AddPiece(std::move(piece));
    }
    if (const std::optional<CRect> rect = object->GetComplexStyleRect(context)) cutouts.Add(*rect, *object);
  }
  if (!pieces.Print(context)) return false;

  for (FORMOBJ* object : on_page) {
    object->Draw(context);
    // Erasing later would also wipe out what higher objects have drawn by then.
    cutouts.Erase(*object, context);
  }
  return true;
}
