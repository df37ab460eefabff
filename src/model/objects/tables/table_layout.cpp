// Where a table's pieces lie. Every rule is written for the columns; `Axis::Orient` makes it serve the rows too.

#include <algorithm>
#include <span>

#include "framework/base/arithmetic_scope.h"
#include "model/drawing/draw_context.h"
#include "model/objects/core/outline.h"
#include "model/objects/tables/cell.h"
#include "model/objects/tables/table.h"

namespace {

constexpr int kLeastCellSize = 144;

int16_t ToBoundary(double position) { return static_cast<int16_t>(std::clamp<double>(position, INT16_MIN, INT16_MAX)); }

// Widens every span between two edges to the least size, then takes what now reaches past `limit` out of the wider
// spans, each in proportion to what it has to spare.
void EnforceLeastSize(std::span<int> edges, int limit) {
  int spare = 0;
  for (size_t i = 1; i < edges.size(); ++i) {
    edges[i] = std::max(edges[i], edges[i - 1] + kLeastCellSize);
    spare += edges[i] - edges[i - 1] - kLeastCellSize;
  }

  const int overflow = std::min(edges.back() - limit, spare);
  if (overflow <= 0) return;
  int shift = 0;
  for (size_t i = 1; i < edges.size(); ++i) {
    const int size = edges[i] - shift - edges[i - 1];
    shift += MulDiv(size - kLeastCellSize, overflow, spare);
    edges[i] -= shift;
  }
}

int IndexAt(std::span<const int16_t> starts, int position) {
  const auto past = std::find_if(starts.begin(), starts.end(), [&](int start) { return start > position; });
  return static_cast<int>(past - starts.begin()) - 1;
}

}  // namespace

CRect FTABLE::Axis::Orient(const CRect& rect) const { return is_columns ? rect : Transposed(rect); }

CRect FTABLE::Axis::BandOf(const DRAWCONTEXT& context, const std::unique_ptr<FBDRY>& line) const {
  return Orient(line->table()->GetLineBand(context, *line));
}

const FTABLE::Axis& FTABLE::AxisOf(const TablePiece& piece) const {
  const bool of_columns = piece.column() != TablePiece::kNoIndex || &piece == columns_.band_line.get();
  return of_columns ? columns_ : rows_;
}

void FTABLE::SetBoundaries(const CRect& outer, std::vector<int16_t> columns, std::vector<int16_t> rows) {
  columns.resize(columns_.boundaries.size());
  rows.resize(rows_.boundaries.size());
  columns_.boundaries = std::move(columns);
  rows_.boundaries = std::move(rows);
  SetRect(outer);
  if (IsBuilt()) PlaceParts(outer.TopLeft());
}

void FTABLE::MoveTo(const CRect& rect) {
  Relayout(rect);
  SetRect(rect);
}

void FTABLE::Relayout(const CRect& outer) {
  if (IsBuilt()) PlaceParts({RelayoutAxis(columns_, outer), RelayoutAxis(rows_, outer)});
}

int FTABLE::RelayoutAxis(Axis& axis, const CRect& outer) {
  const LibraryArithmetic arithmetic;
  const CRect from = axis.Orient(GetBounds());
  const CRect to = axis.Orient(outer.Normalized());
  const double scale = from.Width() == 0 ? 1 : static_cast<double>(to.Width()) / from.Width();

  // The headers of the rows take up width before the first column. Their band is moved, not scaled.
  std::vector<int> edges;
  if (const Axis& other = OtherAxis(axis); other.has_headers()) {
    edges.push_back(axis.Orient(other.band_line->GetBounds()).left - from.left + to.left);
  }
  for (const int boundary : axis.boundaries) edges.push_back(ToBoundary((boundary - from.left) * scale) + to.left);
  edges.back() = to.right;
  EnforceLeastSize(edges, to.right);

  std::transform(edges.end() - axis.boundaries.size(), edges.end(), axis.boundaries.begin(), ToBoundary);
  return edges.front();
}

void FTABLE::PlaceParts(CPoint header_corner) {
  PlaceAxis(columns_, header_corner.y);
  PlaceAxis(rows_, header_corner.x);
  for (const auto& cell : cells_) cell->MoveTo(GetCellRect(cell->column(), cell->row()));
}

void FTABLE::PlaceAxis(const Axis& axis, int band_top) {
  const auto& x = axis.boundaries;
  const int top = OtherAxis(axis).boundaries.front();
  const int bottom = OtherAxis(axis).boundaries.back();
  const auto place = [&](FORMOBJ& piece, const CRect& rect) { piece.MoveTo(axis.Orient(rect)); };

  for (size_t i = 0; i < x.size(); ++i) place(*axis.grid_lines[i], {x[i], top, x[i], bottom});
  if (!axis.has_headers()) return;
  place(*axis.band_line, {x.front(), band_top, x.back(), band_top});
  for (size_t i = 0; i < x.size(); ++i) place(*axis.header_lines[i], {x[i], band_top, x[i], top});
  for (size_t i = 0; i < axis.headers.size(); ++i) place(*axis.headers[i], {x[i], band_top, x[i + 1], top});
}

FTABLE::CellIndex FTABLE::CellIndexAt(CPoint point) const {
  return {IndexAt(std::span(columns_.boundaries).first(GetColumnCount()), point.x),
          IndexAt(std::span(rows_.boundaries).first(GetRowCount()), point.y)};
}

CRect FTABLE::GetCellRect(int column, int row) const {
  return {columns_.boundaries[column], rows_.boundaries[row], columns_.boundaries[column + 1],
          rows_.boundaries[row + 1]};
}

CRect FTABLE::GetCellInnerRect(const DRAWCONTEXT& context, const FCELL& cell) const {
  return {GetVerticalLine(cell.column()).GetLineRight(context), GetHorizontalLine(cell.row()).GetLineBottom(context),
          GetVerticalLine(cell.column() + 1).GetLineLeft(context),
          GetHorizontalLine(cell.row() + 1).GetLineTop(context)};
}

CRect FTABLE::GetCellTextRect(const DRAWCONTEXT& context, const FCELL& cell) const {
  const auto frame = cell.GetBorder();
  const int inset = frame && frame->HasFrame() ? frame->GetDrawnWidth() : 0;
  return GetCellInnerRect(context, cell).Inflated(-inset, -inset);
}

CRect FTABLE::GetHeaderRect(const FHEADER& header) const {
  const Axis& axis = AxisOf(header);
  const int i = axis.IndexOf(header);
  return axis.Orient({axis.boundaries[i], axis.Orient(axis.band_line->GetBounds()).bottom, axis.boundaries[i + 1],
                      OtherAxis(axis).boundaries.front()});
}

CRect FTABLE::GetHeaderInnerRect(const DRAWCONTEXT& context, const FHEADER& header) const {
  const Axis& axis = AxisOf(header);
  const int i = axis.IndexOf(header);
  return axis.Orient({axis.BandOf(context, axis.header_lines[i]).right, axis.BandOf(context, axis.band_line).bottom,
                      axis.BandOf(context, axis.header_lines[i + 1]).left,
                      axis.BandOf(context, OtherAxis(axis).grid_lines.front()).top});
}

CRect FTABLE::GetLineBand(const DRAWCONTEXT& context, const FBDRY& line) const {
  const Axis& axis = AxisOf(line);
  CRect segment = line.GetBounds();
  if (const int i = axis.IndexOf(line); i != TablePiece::kNoIndex) {
    const auto& y = OtherAxis(axis).boundaries;
    segment = axis.Orient({axis.boundaries[i], y.front(), axis.boundaries[i], y.back()});
  }
  return line.GetBorder().value_or(BORDER()).GetLineRect(context, segment);
}

// The outer lines reach across the strokes that they meet, so that the corners are closed; inner lines stop short.
CRect FTABLE::GetLineSpan(const DRAWCONTEXT& context, const FBDRY& line) const {
  const Axis& axis = AxisOf(line);
  const Axis& other = OtherAxis(axis);
  const auto band = [&](const std::unique_ptr<FBDRY>& piece) { return axis.BandOf(context, piece); };

  const int i = axis.IndexOf(line);
  if (i == TablePiece::kNoIndex) {
    if (&line != axis.band_line.get()) return line.GetBounds();  // A copy, which the table does not own.
    CRect span = axis.Orient(line.GetBounds());
    span.left = std::min(span.left, band(axis.header_lines.front()).left);
    span.right = std::max(span.right, band(axis.header_lines.back()).right);
    return axis.Orient(span);
  }

  const bool in_header = axis.has_headers() && &line == axis.header_lines[i].get();
  const CRect above = band(in_header ? axis.band_line : other.grid_lines.front());
  const CRect below = band(in_header ? other.grid_lines.front() : other.grid_lines.back());
  const int x = axis.boundaries[i];
  if (i != 0 && i != axis.count()) return axis.Orient({x, above.bottom, x, below.top});

  CRect span(x, above.top, x, below.bottom);
  if (i == 0 && other.has_headers()) {
    if (!in_header) span.top = std::min(span.top, band(other.header_lines.front()).top);
    span.bottom =
        std::max(span.bottom, band(in_header ? other.header_lines.front() : other.header_lines.back()).bottom);
  }
  return axis.Orient(span);
}

CRect FTABLE::GetGridRect(const DRAWCONTEXT& context) const {
  return {columns_.grid_lines.front()->GetLineLeft(context), rows_.grid_lines.front()->GetLineTop(context),
          columns_.grid_lines.back()->GetLineRight(context), rows_.grid_lines.back()->GetLineBottom(context)};
}

CRect FTABLE::GetHeaderBandRect(const DRAWCONTEXT& context, const Axis& axis) const {
  return axis.Orient({axis.BandOf(context, axis.header_lines.front()).left, axis.BandOf(context, axis.band_line).top,
                      axis.BandOf(context, axis.header_lines.back()).right,
                      axis.BandOf(context, OtherAxis(axis).grid_lines.front()).bottom});
}

CRect FTABLE::GetLineRect(const DRAWCONTEXT& context) const {
  if (!IsBuilt()) return GetBounds();
  CRect outline = GetGridRect(context);
  for (const Axis* axis : {&columns_, &rows_}) {
    if (axis->has_headers()) outline = Enclose(outline, GetHeaderBandRect(context, *axis));
  }
  return outline;
}

bool FTABLE::HitTest(const DRAWCONTEXT& context, CPoint device_point) const {
  const auto hits = [&](const CRect& rect) { return IsStrictlyInside(context.PageToDevice(rect), device_point); };
  return IsBuilt() &&
         (hits(GetGridRect(context)) || (HasColumnHeaders() && hits(GetHeaderBandRect(context, columns_))) ||
          (HasRowHeaders() && hits(GetHeaderBandRect(context, rows_))));
}

FORMOBJ* FTABLE::ObjectAt(const DRAWCONTEXT& context, CPoint device_point) {
  if (!HitTest(context, device_point)) return nullptr;
  const CellIndex index = CellIndexAt(context.GetDC().DPtoLP(device_point) + context.scroll_origin);
  return GetCell(index.column, index.row);
}
