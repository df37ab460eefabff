#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/geometry.h"
#include "model/drawing/output_kind.h"
#include "model/records/record_archive.h"

class PRINTERTABLE;

// The grid to which the designer aligned the objects. Filling only carries it along.
struct FGRID {
  void Write(RECORDARCHIVE& records, RecordTag tag) const;
  void Read(RECORDARCHIVE& records);

  uint16_t on = 1;
  uint16_t horizontal_spacing = 72;
  uint16_t vertical_spacing = 72;
  std::array<uint32_t, 2> reserved{};
};

// The paper that a page is laid out on, in twips. A new layout is Letter with half-inch margins.
class FLAYOUT {
 public:
  FLAYOUT();
  explicit FLAYOUT(const PRINTERTABLE& printers);  // For the table's current printer.

  int GetWidth() const { return size_.cx; }
  int GetHeight() const { return size_.cy; }
  CSize GetSize() const { return size_; }
  // What lies inside the margins, in page coordinates.
  const CRect& GetPrintableRect() const { return printable_; }
  void SetPaper(CSize size, int margin);

  bool IsLandscape() const { return orientation_ == kLandscape; }
  void SetLandscape(bool landscape) { orientation_ = landscape ? kLandscape : 0; }
  PrinterRef GetPrinter() const { return {printer_id_, IsLandscape()}; }

  // Only the values are printed, for paper on which the form is printed already.
  bool PrintsDataOnly() const { return data_only_ != 0; }
  void SetPrintsDataOnly(bool data_only) { data_only_ = data_only; }

  const FGRID& GetGrid() const { return grid_; }

  void Write(RECORDARCHIVE& records, RecordTag tag) const;
  void Read(RECORDARCHIVE& records);

 private:
  static constexpr uint8_t kLandscape = 1;

  void WritePaper(RECORDARCHIVE& records) const;
  void ReadPaper(RECORDARCHIVE& records);

  CSize size_;
  CRect printable_;
  FGRID grid_;
  uint16_t printer_id_ = kDefaultPrinterId;
  uint8_t orientation_ = 0;
  uint8_t data_only_ = 0;
  uint8_t reserved_flag_ = 0;
  uint16_t reserved_word_ = 1;
};

// The layouts of a form, which pages name by position, counted from 1. It is never empty.
class FLAYLIST {
 public:
  explicit FLAYLIST(const PRINTERTABLE& printers);

  int GetCount() const { return static_cast<int>(layouts_.size()); }
  FLAYOUT& GetHead() const { return *layouts_.front(); }
  // Null beyond the last; the first for any position below 2.
  FLAYOUT* GetAt(int position) const;

  FLAYOUT& AppendLayout(const FLAYOUT& layout);
  void RemoveLayout(const FLAYOUT& layout);

  void Write(RECORDARCHIVE& records, RecordTag section) const;
  void Read(RECORDARCHIVE& records);

 private:
  std::vector<std::unique_ptr<FLAYOUT>> layouts_;  // Views point at them.
};
