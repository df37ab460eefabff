// Drawing a table, and printing it as rules.

#include <algorithm>

#include "model/drawing/draw_context.h"
#include "model/objects/tables/cell.h"
#include "model/objects/tables/table.h"
#include "model/rules/frame_piece.h"

// Goes from back to front: shadow, lines, headers, cells. Under a print filter only the cells are
// visited, and those then draw just their values. A table without pieces counts as drawn.
bool FTABLE::Draw(DRAWCONTEXT& context) {
  if (!IsBuilt()) return true;
  if (!context.print_filter) {
    if (const auto shadow = GetShadow(); shadow && shadow->HasShadow()) {
      shadow->DrawTableRect(context, GetLineRect(context), GetBodyCorner(context));
    }
    for (FBDRY* line : GetLines()) line->Draw(context);
    for (const auto& header : columns_.headers) header->Draw(context);
    for (const auto& header : rows_.headers) header->Draw(context);
  }
  DrawCells(context);
  return true;
}

// Where the two header bands meet, which leaves the table's top left corner open.
CPoint FTABLE::GetBodyCorner(const DRAWCONTEXT& context) const {
  // Needs a built table. An axis without headers has no header line to ask, so the outline's edge
  // stands in for it.
  const CRect outline = GetLineRect(context);
  return CPoint(HasColumnHeaders() ? columns_.header_lines.front()->GetLineLeft(context) : outline.left,
                HasRowHeaders() ? rows_.header_lines.front()->GetLineTop(context) : outline.top);
}

void FTABLE::DrawCells(DRAWCONTEXT& context) const {
  // The row lines' bands are worked out once and shared by all columns. A table of 5 columns and
  // 20 rows asks for 21 of them, plus 2 edges a column, instead of 4 edges for each of 100 cells.
  std::vector<CRect> horizontal;
  for (const auto& line : rows_.grid_lines) horizontal.push_back(GetLineBand(context, *line));

  for (int column = 0; column < GetColumnCount(); ++column) {
    const int left = GetVerticalLine(column).GetLineRight(context);
    const int right = GetVerticalLine(column + 1).GetLineLeft(context);
    for (int row = 0; row < GetRowCount(); ++row) {
      // The cell lies between the inner edges of its four strokes: the bottom of the line above,
      // the top of the line below, and likewise at the sides.
      GetCell(column, row)->DrawInTable(context, CRect(left, horizontal[row].bottom, right, horizontal[row + 1].top));
    }
  }
}

// One cell that does not fill its rectangle is enough for false. Without cells this is true, and
// `HasComplexStyle` is false.
bool FTABLE::HasSimpleStyle() const {
  return std::all_of(cells_.begin(), cells_.end(), [](const auto& cell) { return cell->FillsRect(); });
}

bool FTABLE::HasComplexStyle() const {
  return std::any_of(cells_.begin(), cells_.end(), [](const auto& cell) { return cell->HasComplexStyle(); });
}

std::unique_ptr<FRAMEPIECE> FTABLE::AddFramePieces(const DRAWCONTEXT& context) const {
  // Lines, fills and shadow are left out under a print filter, as in `Draw`, so there is no
  // container either.
  if (context.print_filter || !IsBuilt()) return nullptr;
  auto container = MakePieceContainer(context);
  PIECELIST& pieces = container->GetChildren();

  // Even with nothing to print, the container must not pass for a solid piece.
  pieces.AppendChild(std::make_unique<FRAMEPIECE>(CRect(), RuleFill{RuleClass::White}));
  if (const auto shadow = GetShadow()) {
    pieces.AddPiece(shadow->AddTablePieces(GetLineRect(context), GetBodyCorner(context)));
  }
  // Added after the shadow, in drawing order: lines, headers, cells.
  for (const FORMOBJ* piece : GetPieces()) pieces.AddPiece(piece->AddFramePieces(context));
  return container;
}
