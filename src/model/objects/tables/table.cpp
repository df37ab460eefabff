// A table's pieces: building, copying and finding them.

#include "model/objects/tables/table.h"

#include <algorithm>

#include "framework/base/text.h"
#include "model/objects/tables/cell.h"
#include "resources/objects_ids.h"

namespace {

// A to Z, then AA to AZ, BA and so on.
std::string ColumnLetters(int column) {
  // There is no letter for zero, hence the 1 taken off before the recursion. Column 26 ends in A
  // and goes on with 26 / 26 - 1 = 0, giving "AA"; column 701 gives "ZZ" and 702 gives "AAA".
  constexpr int kLetters = 26;
  const char last = static_cast<char>('A' + column % kLetters);
  return column < kLetters ? std::string(1, last) : ColumnLetters(column / kLetters - 1) + last;
}

template <class Piece>
void CopyPieces(const std::vector<std::unique_ptr<Piece>>& to, const std::vector<std::unique_ptr<Piece>>& from) {
  // Copies into pieces that already exist. `from` must have at least as many as `to`, which
  // `Clone` ensures by building the same shape first.
  for (size_t i = 0; i < to.size(); ++i) to[i]->CopyFrom(*from[i]);
}

}  // namespace

FTABLE::FTABLE() = default;

// Defined here because the header only declares `FCELL`, and destroying the vector of cells needs
// the complete type.
FTABLE::~FTABLE() = default;

bool FTABLE::Create(int columns, int rows, bool column_headers, bool row_headers) {
  // The old pieces go before the counts are checked, so a refused call leaves the table empty.
  FreeParts();
  if (!AreCountsValid(columns, rows)) return false;

  // Columns form the outer loop because `GetCell` counts on the cells of a column lying together.
  // Until the axes are built below, the counts are 0 and `GetCell` answers null.
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      if (!cells_.emplace_back(std::make_unique<FCELL>())->Create(this, column, row)) {
        // One failed cell drops them all, so that `IsBuilt` never takes a partial grid for a
        // table.
        FreeParts();
        return false;
      }
    }
  }
  BuildAxis(columns_, columns, column_headers);
  BuildAxis(rows_, rows, row_headers);

  const std::string prefix = LoadText(IDS_COLUMN_NAME_PREFIX);
  for (int column = 0; column < columns; ++column) column_names_.push_back(prefix + ColumnLetters(column));
  return true;
}

// Dividing avoids a product that could overflow: 10 rows allow 65535 / 10 = 6553 columns. The test
// for at least one row has to come first, or the division could be by zero.
bool FTABLE::AreCountsValid(int columns, int rows) { return columns >= 1 && rows >= 1 && columns <= kMaxCells / rows; }

// Expects an emptied axis, since the lines and headers are appended. The number of grid lines is
// also what `count` is derived from.
void FTABLE::BuildAxis(Axis& axis, int count, bool with_headers) {
  constexpr uint16_t kNoIndex = TablePiece::kNoIndex;
  // A piece carries only the index of its own axis; the other one is `kNoIndex`. This is how a
  // line's direction is known later.
  const auto column_of = [&](uint16_t index) { return axis.is_columns ? index : kNoIndex; };
  const auto row_of = [&](uint16_t index) { return axis.is_columns ? kNoIndex : index; };
  const auto make_line = [&](uint16_t index) {
    auto line = std::make_unique<FBDRY>();
    line->Create(this, column_of(index), row_of(index));
    return line;
  };

  // There is one more boundary than there are columns or rows: 3 columns have 4 boundaries and 4
  // grid lines.
  axis.boundaries.assign(count + 1, 0);
  for (int i = 0; i <= count; ++i) axis.grid_lines.push_back(make_line(i));
  if (!with_headers) return;

  // Having this line is what makes `has_headers` true. It gets no index on either axis.
  axis.band_line = make_line(kNoIndex);
  for (int i = 0; i <= count; ++i) axis.header_lines.push_back(make_line(i));
  for (int i = 0; i < count; ++i) {
    FHEADER& header = *axis.headers.emplace_back(std::make_unique<FHEADER>());
    header.CreateBlank(this, column_of(i), row_of(i));
    // Columns are lettered from A and rows numbered from 1.
    header.SetText(axis.is_columns ? ColumnLetters(i) : std::to_string(i + 1));
  }
}

// `last_found_` may be left as it is, because `FindCellById` checks it against the cells before
// relying on it.
void FTABLE::FreeParts() {
  cells_.clear();
  columns_ = Axis(true);
  rows_ = Axis(false);
  column_names_.clear();
  shadow_ = SHADOW();
}

// Both axes must have the same count and the same choice of headers; the source's band line is
// used without a check of its own.
void FTABLE::Axis::CopyFrom(const Axis& source) {
  boundaries = source.boundaries;
  CopyPieces(grid_lines, source.grid_lines);
  CopyPieces(header_lines, source.header_lines);
  CopyPieces(headers, source.headers);
  if (band_line) band_line->CopyFrom(*source.band_line);
}

std::unique_ptr<FORMOBJ> FTABLE::Clone() const {
  auto copy = std::make_unique<FTABLE>();
  if (!copy->Create(GetColumnCount(), GetRowCount(), HasColumnHeaders(), HasRowHeaders())) return nullptr;
  CopyPieces(copy->cells_, cells_);
  copy->columns_.CopyFrom(columns_);
  copy->rows_.CopyFrom(rows_);
  copy->column_names_ = column_names_;
  // The shadow in effect is stored, so one that comes from a style source becomes the copy's own
  // value too.
  copy->shadow_ = GetShadow().value_or(shadow_);
  copy->SetName(GetName());
  copy->SetPage(0);
  copy->CopyStyleAndRect(*this);
  // Comes last, when the boundaries and the rectangle have been copied, and fits the pieces to the
  // source's bounds.
  copy->Relayout(GetBounds());
  return copy;
}

// Row lines come before column lines, so where they cross the column lines are drawn on top.
std::vector<FBDRY*> FTABLE::GetLines() const {
  std::vector<FBDRY*> lines;
  for (const Axis* axis : {&rows_, &columns_}) {
    for (const auto& line : axis->header_lines) lines.push_back(line.get());
    // A band line runs across its own axis: the one above the column headers is horizontal, so it
    // goes with the row lines.
    if (const Axis& other = OtherAxis(*axis); other.has_headers()) lines.push_back(other.band_line.get());
    for (const auto& line : axis->grid_lines) lines.push_back(line.get());
  }
  return lines;
}

std::vector<FORMOBJ*> FTABLE::GetPieces() const {
  const std::vector<FBDRY*> lines = GetLines();
  std::vector<FORMOBJ*> pieces(lines.begin(), lines.end());
  for (const auto& header : columns_.headers) pieces.push_back(header.get());
  for (const auto& header : rows_.headers) pieces.push_back(header.get());
  for (const auto& cell : cells_) pieces.push_back(cell.get());
  return pieces;
}

// The pieces are in no object list, so the table has to pass the page on to them.
void FTABLE::SetPage(uint16_t page) {
  FORMOBJ::SetPage(page);
  for (FORMOBJ* piece : GetPieces()) piece->SetPage(page);
}

FCELL* FTABLE::GetCell(int column, int row) const {
  if (column < 0 || column >= GetColumnCount() || row < 0 || row >= GetRowCount()) return nullptr;
  // With 4 rows, column 2 and row 1 give index 2 * 4 + 1 = 9.
  return cells_[column * GetRowCount() + row].get();
}

FCELL* FTABLE::FindCellById(uint16_t field_id) const {
  const auto has_id = [field_id](const auto& cell) { return cell->GetFieldId() == field_id; };
  // The last answer is tried first and its id is compared again, so an index left from an earlier
  // search or grid cannot give a wrong cell. After a failed search the index equals the number of
  // cells, which makes the next call search anew.
  if (last_found_ >= cells_.size() || !has_id(cells_[last_found_])) {
    last_found_ = std::ranges::find_if(cells_, has_id) - cells_.begin();
  }
  return last_found_ < cells_.size() ? cells_[last_found_].get() : nullptr;
}

std::optional<uint16_t> FTABLE::FindCellIdByName(std::string_view name) const {
  if (!name.starts_with(GetName())) return std::nullopt;  // Spares composing the name of every cell.
  for (const auto& cell : cells_) {
    if (cell->GetName() == name) return cell->GetFieldId();
  }
  return std::nullopt;
}

FCELL* FTABLE::GetNextCellInRange(const FCELL& cell, uint16_t last_id) const {
  const FCELL* last = FindCellById(last_id);
  // Only the row of the range's last cell counts, not its column. With that cell in row 4, a walk
  // from row 2 gives rows 3 and 4 and then null, as it does at once when the id is unknown.
  return last && cell.row() < last->row() ? GetCell(cell.column(), cell.row() + 1) : nullptr;
}

uint16_t FTABLE::GetNextCellIdInRange(const FCELL& cell, uint16_t last_id) const {
  const FCELL* next = GetNextCellInRange(cell, last_id);
  return next ? next->GetFieldId() : 0;
}

// This and the next three getters check for pieces first, as a table without any has no first line
// or cell to ask.
std::optional<BORDER> FTABLE::GetBorder() const { return IsBuilt() ? GetVerticalLine(0).GetBorder() : std::nullopt; }

std::optional<BASICSHADE> FTABLE::GetShade() const { return IsBuilt() ? cells_.front()->GetShade() : std::nullopt; }

std::optional<CHARFORMAT> FTABLE::GetCharFormat() const {
  return IsBuilt() ? cells_.front()->GetCharFormat() : std::nullopt;
}

std::optional<uint8_t> FTABLE::GetTextOption() const {
  return IsBuilt() ? cells_.front()->GetTextOption() : std::nullopt;
}

std::optional<SHADOW> FTABLE::GetShadow() const {
  // A style source goes before the table's own shadow, even when its answer is none.
  const FORMOBJ* style = GetStyleSource();
  return style ? style->GetShadow() : shadow_;
}

void FTABLE::SetShadow(const SHADOW& shadow) {
  // Must be detached first, or `GetShadow` would go on answering with the style's shadow and hide
  // the new one.
  DetachStyleSource();
  shadow_ = shadow;
}

void FTABLE::NotifyCharFormat(const FontVisitor& visit) const {
  for (const FORMOBJ* piece : GetPieces()) piece->NotifyCharFormat(visit);
}

std::string FTABLE::MakeDefaultName() const { return LoadText(IDS_TABLE_NAME_PREFIX); }

bool FTABLE::ValidateName(std::string& name, FDOCUMENT& document) const {
  return ValidateUniqueName(name, document, IDS_TABLE_NAME_EXISTS);
}

bool FTABLE::SetCursor(ObjectView& view, UINT hit_test) const {
  const TrackerHit hit = HitTestMouse(view, hit_test);
  if (hit == TrackerHit::Nothing) return false;
  // A hit inside the table counts as a grip for moving it. With no hit at all, false is answered
  // and no cursor is set.
  SetHandleCursor(hit == TrackerHit::Middle ? TrackerHit::Move : hit);
  return true;
}
