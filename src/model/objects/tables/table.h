#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/objects/core/form_object.h"
#include "model/objects/tables/grid_line.h"
#include "model/objects/tables/table_header.h"

class FCELL;

// A grid of fill-in cells, with a band of headers above it or beside it when it wants one. It owns its cells, lines
// and headers; none of them is in an object list, and all take their places from the column and row boundaries.
class FTABLE : public FORMOBJ {
 public:
  static constexpr int kMaxCells = 65535;

  struct CellIndex {
    int column;  // -1 for none.
    int row;
  };

  FTABLE();
  ~FTABLE() override;

  ObjectType GetType() const override { return ObjectType::Table; }
  // Builds every piece anew, with all boundaries at zero. False for counts that no table can have.
  bool Create(int columns, int rows, bool column_headers, bool row_headers);
  void FreeParts();
  std::unique_ptr<FORMOBJ> Clone() const override;
  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;
  bool IsUsable() const override { return IsBuilt(); }
  void ApplyAttributeIndices() override;

  // Pieces. Indices count from 0 and must be valid, except where null is an answer.

  int GetColumnCount() const { return columns_.count(); }
  int GetRowCount() const { return rows_.count(); }
  bool HasColumnHeaders() const { return columns_.has_headers(); }
  bool HasRowHeaders() const { return rows_.has_headers(); }
  FCELL* GetCell(int column, int row) const;                                   // Null outside the grid.
  const std::vector<std::unique_ptr<FCELL>>& cells() const { return cells_; }  // Column by column.
  FBDRY& GetVerticalLine(int index) const { return *columns_.grid_lines[index]; }
  FBDRY& GetHorizontalLine(int index) const { return *rows_.grid_lines[index]; }
  FHEADER& GetColumnHeader(int column) const { return *columns_.headers[column]; }
  FHEADER& GetRowHeader(int row) const { return *rows_.headers[row]; }
  std::vector<FBDRY*> GetLines() const;  // All of them, in the order in which they are drawn.
  const std::string& GetColumnName(int column) const { return column_names_[column]; }
  void SetColumnName(int column, std::string name) { column_names_[column] = std::move(name); }

  FCELL* FindCellById(uint16_t field_id) const;
  std::optional<uint16_t> FindCellIdByName(std::string_view name) const;
  // The cell below, as long as its row is not past that of the range's last cell; otherwise null, or 0.
  FCELL* GetNextCellInRange(const FCELL& cell, uint16_t last_id) const;
  uint16_t GetNextCellIdInRange(const FCELL& cell, uint16_t last_id) const;

  // Layout.

  // Lays the table out in `outer` along these boundaries, one more of each than there are columns and rows. The header
  // bands take what lies between `outer` and the first boundaries.
  void SetBoundaries(const CRect& outer, std::vector<int16_t> columns, std::vector<int16_t> rows);
  // Scales the boundaries so that the table fills `outer`, as far as the least size of a cell allows.
  void Relayout(const CRect& outer);
  void MoveTo(const CRect& rect) override;
  void SetPage(uint16_t page) override;

  // Past the last column or row, that one is answered.
  CellIndex CellIndexAt(CPoint point) const;
  CRect GetCellRect(int column, int row) const;
  CRect GetCellInnerRect(const DRAWCONTEXT& context, const FCELL& cell) const;  // Between the strokes around it.
  CRect GetCellTextRect(const DRAWCONTEXT& context, const FCELL& cell) const;   // Inside any frame of the cell's, too.
  CRect GetHeaderRect(const FHEADER& header) const;
  CRect GetHeaderInnerRect(const DRAWCONTEXT& context, const FHEADER& header) const;
  // The stroke of a line from boundary to boundary, and the segment that is drawn so that the lines join up.
  CRect GetLineBand(const DRAWCONTEXT& context, const FBDRY& line) const;
  CRect GetLineSpan(const DRAWCONTEXT& context, const FBDRY& line) const;
  CRect GetLineRect(const DRAWCONTEXT& context) const override;
  bool HitTest(const DRAWCONTEXT& context, CPoint device_point) const override;
  FORMOBJ* ObjectAt(const DRAWCONTEXT& context, CPoint device_point) override;  // Always a cell.

  // Only the shadow is the table's own: the first line and the first cell answer for the other attributes.

  std::optional<BORDER> GetBorder() const override;
  std::optional<BASICSHADE> GetShade() const override;
  std::optional<CHARFORMAT> GetCharFormat() const override;
  std::optional<uint8_t> GetTextOption() const override;
  std::optional<SHADOW> GetShadow() const override;
  void SetShadow(const SHADOW& shadow) override;
  void NotifyCharFormat(const FontVisitor& visit) const override;

  std::string MakeDefaultName() const override;
  bool ValidateName(std::string& name, FDOCUMENT& document) const override;
  bool SetCursor(ObjectView& view, UINT hit_test) const override;

  bool Draw(DRAWCONTEXT& context) override;
  bool IsDrawnIn(const DRAWCONTEXT&) const override { return true; }
  bool HasSimpleStyle() const override;
  bool HasComplexStyle() const override;
  std::unique_ptr<FRAMEPIECE> AddFramePieces(const DRAWCONTEXT& context) const override;

 private:
  // The columns or the rows, with the pieces that go by them.
  struct Axis {
    explicit Axis(bool columns) : is_columns(columns) {}

    int count() const { return grid_lines.empty() ? 0 : static_cast<int>(grid_lines.size()) - 1; }
    bool has_headers() const { return band_line != nullptr; }
    int IndexOf(const TablePiece& piece) const { return is_columns ? piece.column() : piece.row(); }
    // Turns a rectangle so that this axis runs left to right, and back again.
    CRect Orient(const CRect& rect) const;
    CRect BandOf(const DRAWCONTEXT& context, const std::unique_ptr<FBDRY>& line) const;  // Oriented.
    void CopyFrom(const Axis& source);

    bool is_columns;
    std::vector<int16_t> boundaries;
    std::vector<std::unique_ptr<FBDRY>> grid_lines;    // One on each boundary.
    std::vector<std::unique_ptr<FBDRY>> header_lines;  // Their continuations through the header band.
    std::unique_ptr<FBDRY> band_line;                  // Along the outer side of the header band.
    std::vector<std::unique_ptr<FHEADER>> headers;
  };

  static bool AreCountsValid(int columns, int rows);
  bool IsBuilt() const { return !cells_.empty(); }
  void BuildAxis(Axis& axis, int count, bool with_headers);
  const Axis& AxisOf(const TablePiece& piece) const;
  const Axis& OtherAxis(const Axis& axis) const { return axis.is_columns ? rows_ : columns_; }
  std::vector<FORMOBJ*> GetPieces() const;  // Lines, headers, cells: the order in which they are drawn.

  // Answers where the table now begins along the axis, its header band included.
  int RelayoutAxis(Axis& axis, const CRect& outer);
  void PlaceParts(CPoint header_corner);
  void PlaceAxis(const Axis& axis, int band_top);
  CRect GetGridRect(const DRAWCONTEXT& context) const;
  CRect GetHeaderBandRect(const DRAWCONTEXT& context, const Axis& axis) const;
  CPoint GetBodyCorner(const DRAWCONTEXT& context) const;
  void DrawCells(DRAWCONTEXT& context) const;

  void WriteHeaders(RECORDARCHIVE& records, RecordTag tag, const Axis& axis);
  void ReadShape(RECORDARCHIVE& records);
  void ReadBody(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces);
  void ReadHeaders(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces, const Axis& axis);
  void ReadColumnNames(RECORDARCHIVE& records);

  Axis columns_{true};
  Axis rows_{false};
  std::vector<std::unique_ptr<FCELL>> cells_;
  mutable size_t last_found_ = 0;  // Each step of a walk over a range asks for the range's last cell again.
  std::vector<std::string> column_names_;
  SHADOW shadow_;
  uint16_t options_ = 0;  // Stored, and not used.
};
