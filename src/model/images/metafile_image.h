#pragma once

#include <array>

#include "model/images/image.h"

// An image whose data is the bits of a Windows metafile, without a placeable header.
class WMF_IMAGE : public IMAGE {
 public:
  using IMAGE::IMAGE;

  ImageKind GetTypeCode() const override { return ImageKind::Metafile; }
  bool LoadFromFile(const std::string& path) override;  // A placeable metafile.
  void WriteData(CArchive& archive) const override;
  void ReadData(CArchive& archive) override;
  void Draw(DRAWCONTEXT& context, const CRect& rect) const override;
  bool CopyToClipboard(HGLOBAL* copy = nullptr) override;
  std::optional<CRect> PasteFromClipboard(HDC dc, IDataObject* source = nullptr) override;

 private:
  std::array<uint16_t, 2> trailer_{};  // Stored after the bits, and only carried along.
};

// The size in pixels that a metafile on the clipboard asks for.
CSize GetPastedMetafileSize(const METAFILEPICT& picture, CSize pixels_per_inch);
