#pragma once

#include "model/images/image.h"

class PackedDib;

// An image whose data is a packed device-independent bitmap.
class VIC_IMAGE : public IMAGE {
 public:
  using IMAGE::IMAGE;

  // From 1 for the extensions of raster files; 0 for any other.
  static int GetRasterKind(const std::string& path);

  ImageKind GetTypeCode() const override { return ImageKind::Raster; }
  bool LoadFromFile(const std::string&) override { return false; }
  void Draw(DRAWCONTEXT& context, const CRect& rect) const override;
  bool CopyToClipboard(HGLOBAL* copy = nullptr) override;
  std::optional<CRect> PasteFromClipboard(HDC dc, IDataObject* source = nullptr) override;
};

// For a device that cannot stretch a bitmap in one go: draws it from the bottom up in bands as high as can be had.
void DrawDibInBands(HDC dc, const PackedDib& dib, const CRect& rect);
