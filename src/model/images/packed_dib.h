#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

#include "framework/io/file.h"

// A device-independent bitmap whose header, colour table and bits follow each other in one block, checked so that GDI
// will read nothing beyond that block.
class PackedDib {
 public:
  // Nothing if the header makes no sense or promises more than there is. The block must outlive the result.
  static std::optional<PackedDib> Parse(ByteSpan block, UINT colour_usage = DIB_RGB_COLORS);

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  const BITMAPINFO* GetInfo() const { return reinterpret_cast<const BITMAPINFO*>(info_.data()); }
  const void* GetBits() const { return bits_.data(); }

  // Whether the rows are stored plainly from the bottom up, so that any of them can be taken on their own.
  bool CanBeBanded() const { return stride_ != 0; }
  // `count` rows, from row `first` as counted from the bottom, as a bitmap of their own.
  PackedDib GetBand(int first, int count) const;

 private:
  PackedDib() = default;

  Bytes info_;  // The header and the colour table.
  ByteSpan bits_;
  int width_ = 0;
  int height_ = 0;
  size_t stride_ = 0;
};
