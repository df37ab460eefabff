// A table's record. Its shape comes first and makes all the pieces; the groups that follow read into them in order.

#include <span>

#include "framework/base/int_exception.h"
#include "model/objects/tables/cell.h"
#include "model/objects/tables/table.h"

namespace {

constexpr RecordTag kShapeRecord = 0x81;
constexpr RecordTag kBoundariesRecord = 0x82;
constexpr RecordTag kBodyGroup = 'B';
constexpr RecordTag kColumnHeadersGroup = 'C';
constexpr RecordTag kRowHeadersGroup = 'R';
constexpr RecordTag kColumnNamesGroup = 'N';
constexpr RecordTag kColumnNameRecord = 0x83;

template <class Piece>
using Pieces = std::span<const std::unique_ptr<Piece>>;

template <class Piece>
void WritePieces(RECORDARCHIVE& records, const std::vector<std::unique_ptr<Piece>>& pieces) {
  for (const auto& piece : pieces) piece->Write(records, TagOf(piece->GetType()));
}

// Reads the record into the first of the unread pieces. False, with nothing read, when none is left for that tag.
template <class Piece>
bool ReadNextPiece(RECORDARCHIVE& records, RecordTag tag, const TYPEFACETABLE& typefaces, Pieces<Piece>& unread) {
  if (unread.empty() || tag != TagOf(unread.front()->GetType())) return false;
  unread.front()->Read(records, typefaces);
  unread = unread.subspan(1);
  return true;
}

}  // namespace

void FTABLE::Write(RECORDARCHIVE& records, RecordTag tag) {
  records.WriteGroup(tag, [&] {
    FORMOBJ::Write(records, kBaseSection);
    records.WriteRecord(kShapeRecord, [&] {
      records.Write<uint16_t>(GetColumnCount());
      records.Write<uint16_t>(GetRowCount());
      records.Write<uint16_t>(HasColumnHeaders());
      records.Write<uint16_t>(HasRowHeaders());
      records.Write<uint16_t>(options_);
    });
    records.WriteRecord(kBoundariesRecord, [&] {
      for (const int16_t boundary : columns_.boundaries) records.Write<int16_t>(boundary);
      for (const int16_t boundary : rows_.boundaries) records.Write<int16_t>(boundary);
    });
    records.WriteGroup(kBodyGroup, [&] {
      WritePieces(records, cells_);
      WritePieces(records, columns_.grid_lines);
      WritePieces(records, rows_.grid_lines);
    });
    WriteHeaders(records, kColumnHeadersGroup, columns_);
    WriteHeaders(records, kRowHeadersGroup, rows_);
    records.WriteGroup(kColumnNamesGroup, [&] {
      for (const std::string& name : column_names_) WriteNameRecord(records, kColumnNameRecord, name);
    });
    shadow_.Write(records, kShadowSection);
  });
}

void FTABLE::WriteHeaders(RECORDARCHIVE& records, RecordTag tag, const Axis& axis) {
  if (!axis.has_headers()) return;
  records.WriteGroup(tag, [&] {
    WritePieces(records, axis.header_lines);
    axis.band_line->Write(records, TagOf(ObjectType::GridLine));
    WritePieces(records, axis.headers);
  });
}

void FTABLE::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kShapeRecord:
        ReadShape(records);
        return true;
      case kBoundariesRecord:
        if (!IsBuilt()) return false;
        records.ReadLength();
        for (int16_t& boundary : columns_.boundaries) boundary = records.Read<int16_t>();
        for (int16_t& boundary : rows_.boundaries) boundary = records.Read<int16_t>();
        return true;
      case kBodyGroup:
        ReadBody(records, typefaces);
        return true;
      case kColumnHeadersGroup:
      case kRowHeadersGroup:
        ReadHeaders(records, typefaces, tag == kColumnHeadersGroup ? columns_ : rows_);
        return true;
      case kColumnNamesGroup:
        ReadColumnNames(records);
        return true;
      case kShadowSection:
        shadow_.Read(records);
        return true;
      default:
        return ReadCommonSection(records, tag, typefaces);
    }
  });

  // A cell keeps the page in its own record; lines and headers take the table's.
  for (FORMOBJ* piece : GetPieces()) {
    if (piece->GetType() != ObjectType::Cell) piece->SetPage(GetPage());
  }
}

void FTABLE::ReadShape(RECORDARCHIVE& records) {
  records.ReadLength();
  const int columns = records.Read<int16_t>();
  const int rows = records.Read<int16_t>();
  const bool column_headers = records.Read<uint16_t>() == 1;
  const bool row_headers = records.Read<uint16_t>() == 1;
  options_ = records.Read<uint16_t>();

  if (!AreCountsValid(columns, rows)) {
    FreeParts();  // The list leaves such a table out, with all that its groups hold.
    return;
  }
  records.ChargeItems(columns * rows);
  if (!Create(columns, rows, column_headers, row_headers)) ThrowInsufficientMemory();
}

void FTABLE::ReadBody(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  Pieces<FCELL> cells = cells_;
  Pieces<FBDRY> vertical_lines = columns_.grid_lines;
  Pieces<FBDRY> horizontal_lines = rows_.grid_lines;
  records.ReadGroup([&](RecordTag tag) {
    return ReadNextPiece(records, tag, typefaces, cells) || ReadNextPiece(records, tag, typefaces, vertical_lines) ||
           ReadNextPiece(records, tag, typefaces, horizontal_lines);
  });
}

void FTABLE::ReadHeaders(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces, const Axis& axis) {
  Pieces<FBDRY> lines = axis.header_lines;
  Pieces<FBDRY> band_lines(&axis.band_line, axis.has_headers() ? 1 : 0);
  Pieces<FHEADER> headers = axis.headers;
  records.ReadGroup([&](RecordTag tag) {
    return ReadNextPiece(records, tag, typefaces, lines) || ReadNextPiece(records, tag, typefaces, band_lines) ||
           ReadNextPiece(records, tag, typefaces, headers);
  });
}

void FTABLE::ReadColumnNames(RECORDARCHIVE& records) {
  auto next = column_names_.begin();
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kColumnNameRecord || next == column_names_.end()) return false;
    *next++ = ReadNameRecord(records);
    return true;
  });
}

void FTABLE::ApplyAttributeIndices() {
  FORMOBJ::ApplyAttributeIndices();
  for (FORMOBJ* piece : GetPieces()) piece->ApplyAttributeIndices();
}
