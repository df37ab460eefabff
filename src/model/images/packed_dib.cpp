/*
 * Turns a block of header, colour table and bits into a `PackedDib`, once the sizes that the
 * header promises are found to fit in the block. `Parse` brings both header kinds into one shape,
 * refuses unknown formats, adds up what precedes the bits and then measures the bits themselves.
 * The header and colours are copied so that they can be patched, while the bits stay a view into
 * the caller's block. `GetBand` depends on the stride that `Parse` leaves, which is nonzero only
 * for uncompressed rows stored from the bottom up.
 */
#include "model/images/packed_dib.h"

#include <cstdlib>
#include <cstring>

namespace {

// A few compressed bytes can describe any number of pixels, which GDI would allocate.
constexpr int64_t kMostCompressedPixels = 1 << 25;

bool IsCoreHeader(const BITMAPINFOHEADER& header) { return header.biSize == sizeof(BITMAPCOREHEADER); }

// Either kind of header, in the shape of the newer one.
std::optional<BITMAPINFOHEADER> GetDibHeader(ByteSpan block) {
  // Both kinds begin with their own size, so the shorter one is enough to tell them apart.
  BITMAPCOREHEADER core;
  if (block.size() < sizeof core) return std::nullopt;
  std::memcpy(&core, block.data(), sizeof core);
  if (core.bcSize == sizeof core) {
    return BITMAPINFOHEADER{
        core.bcSize, core.bcWidth, core.bcHeight, core.bcPlanes, core.bcBitCount, BI_RGB, 0, 0, 0, 0, 0};
  }

  BITMAPINFOHEADER header;
  // A longer header is accepted but cut to the common fields; `biSize` keeps its full length,
  // which `Parse` needs to find the colours.
  if (core.bcSize < sizeof header || core.bcSize > block.size()) return std::nullopt;
  std::memcpy(&header, block.data(), sizeof header);
  return header;
}

bool IsKnownFormat(const BITMAPINFOHEADER& header) {
  const int depth = header.biBitCount;
  switch (header.biCompression) {
    case BI_RGB:
      return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
    case BI_RLE4:
      return depth == 4;
    case BI_RLE8:
      return depth == 8;
    case BI_BITFIELDS:
      return depth == 16 || depth == 32;
    default:
      return false;
  }
}

uint64_t DibColorCount(const BITMAPINFOHEADER& header) {
  // Counted in 64 bits, so that a huge `biClrUsed` times the entry size cannot wrap and pass the
  // check in `Parse`. Zero means a full table: 256 colours at 8 bits, none above that.
  if (header.biClrUsed != 0) return header.biClrUsed;
  return header.biBitCount <= 8 ? 1u << header.biBitCount : 0;
}

uint64_t DibColorTableSize(const BITMAPINFOHEADER& header, UINT colour_usage) {
  const size_t colour_size = IsCoreHeader(header) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
  return DibColorCount(header) * (colour_usage == DIB_PAL_COLORS ? sizeof(WORD) : colour_size);
}

// Longer headers hold the three colour masks themselves.
uint64_t GetMasksSize(const BITMAPINFOHEADER& header) {
  return header.biCompression == BI_BITFIELDS && header.biSize < sizeof(BITMAPV4HEADER) ? 3 * sizeof(DWORD) : 0;
}

}  // namespace

std::optional<PackedDib> PackedDib::Parse(ByteSpan block, UINT colour_usage) {
  const std::optional<BITMAPINFOHEADER> header = GetDibHeader(block);
  if (!header || !IsKnownFormat(*header)) return std::nullopt;
  const int64_t width = header->biWidth;
  // Widened first, because the lowest 32-bit height has no positive counterpart. A negative height
  // marks rows stored from the top down.
  const int64_t height = std::abs(int64_t{header->biHeight});
  const uint64_t info_size = header->biSize + GetMasksSize(*header) + DibColorTableSize(*header, colour_usage);
  if (width <= 0 || height == 0 || info_size >= block.size()) return std::nullopt;

  PackedDib dib;
  dib.info_.assign(block.begin(), block.begin() + info_size);
  dib.bits_ = block.subspan(info_size);
  uint64_t image_size;
  if (header->biCompression == BI_RLE4 || header->biCompression == BI_RLE8) {
    image_size = header->biSizeImage != 0 ? header->biSizeImage : dib.bits_.size();
    // Compressed rows have no fixed length, so only the stated size and the pixel count can be
    // checked.
    if (image_size > dib.bits_.size() || width * height > kMostCompressedPixels) return std::nullopt;
  } else {
    // Rows are padded to 4 bytes: 10 pixels of 24 bits give (240 + 31) / 32 * 4 = 32 bytes.
    const uint64_t stride = (width * header->biBitCount + 31) / 32 * 4;
    // Dividing avoids the overflow that `stride * height` could have before the check.
    if (static_cast<uint64_t>(height) > dib.bits_.size() / stride) return std::nullopt;
    image_size = stride * height;
    if (header->biHeight > 0) dib.stride_ = stride;
  }
  dib.width_ = width;
  dib.height_ = height;
  // The older header has no such field, and writing there would overwrite its colours.
  if (!IsCoreHeader(*header)) reinterpret_cast<BITMAPINFOHEADER*>(dib.info_.data())->biSizeImage = image_size;
  return dib;
}

// Needs `CanBeBanded()` and rows within the bitmap. With a stride of 32, rows 4 and 5 are the 64
// bytes from offset 128. The band has its own header but views the same block, which must outlive
// it too.
PackedDib PackedDib::GetBand(int first, int count) const {
  PackedDib band = *this;
  band.height_ = count;
  band.bits_ = bits_.subspan(first * stride_, count * stride_);
  if (GetInfo()->bmiHeader.biSize == sizeof(BITMAPCOREHEADER)) {
    reinterpret_cast<BITMAPCOREHEADER*>(band.info_.data())->bcHeight = count;
  } else {
    auto& header = *reinterpret_cast<BITMAPINFOHEADER*>(band.info_.data());
    header.biHeight = count;
    header.biSizeImage = band.bits_.size();
  }
  return band;
}
