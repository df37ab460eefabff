// What an object contributes when a page is printed as rules.

#include "model/drawing/draw_context.h"
#include "model/objects/core/form_object.h"
#include "model/objects/shapes/straight_line.h"
#include "model/rules/frame_piece.h"

// An absent fill or frame counts as simple.
bool FORMOBJ::HasSimpleStyle() const {
  const auto fill = GetShade();
  const auto frame = GetBorder();
  return (!fill || fill->IsRuleHandled()) && (!frame || frame->IsSolid());
}

std::optional<CRect> FORMOBJ::GetComplexStyleRect(const DRAWCONTEXT& context) const {
  if (!HasComplexStyle()) return std::nullopt;
  return ToPieceUnits(GetLineRect(context));
}

std::unique_ptr<FRAMEPIECE> FORMOBJ::MakePieceContainer(const DRAWCONTEXT& context) const {
  auto container = std::make_unique<FRAMEPIECE>(ToPieceUnits(GetLineRect(context)));
  container->SetComposite();  // What lies beneath shows through an object without a fill.
  return container;
}

// Gathers the object's parts in one container, laid out on the line rectangle. Returns null when
// it has no shadow, fill or frame to contribute.
std::unique_ptr<FRAMEPIECE> FORMOBJ::AddFramePieces(const DRAWCONTEXT& context) const {
  const CRect outline = GetLineRect(context);
  const auto frame = GetBorder();
  const int rounding = frame ? frame->GetRounding() : 0;
  const bool is_line = dynamic_cast<const FORTHLINE*>(this) != nullptr;

  auto container = MakePieceContainer(context);
  PIECELIST& pieces = container->GetChildren();
  // The pieces are added from the bottom up: shadow, fill, frame. DrawBox paints its shadow first
  // as well.
  if (const auto shadow = GetShadow()) pieces.AddPiece(shadow->AddPieces(outline, rounding));
  if (const auto fill = GetShade()) pieces.AddPiece(fill->AddPieces(outline, rounding));
  // The last flag marks an upright line: it is set only for a line whose bounds have no width.
  if (frame) pieces.AddPiece(frame->AddPieces(outline, is_line, is_line && GetBounds().Width() == 0));
  // The list belongs to the container, so it is checked before the container is moved out.
  return pieces.IsEmpty() ? nullptr : std::move(container);
}
