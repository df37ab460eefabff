#pragma once

#include <vector>

#include "framework/base/geometry.h"
#include "framework/gdi/gdi_objects.h"

class CView;
struct CPrintInfo;

// One sheet as the printer would print it, to be shown on the screen at any size.
class PagePicture {
 public:
  // Has the view print the job's current page into the picture.
  PagePicture(CView& view, CPrintInfo& info);

  // The sheet's size on a device with that many dots to the inch.
  static CSize SheetSize(HDC printer, int dots_per_inch);
  // This sheet's, as the printer was set up for it.
  CSize SheetSize(int dots_per_inch) const;

  void Draw(HDC screen, const CRect& sheet);

 private:
  void Render(CSize size);

  CSize sheet_dots_;
  CSize printer_dots_per_inch_;
  UniqueHandle<HENHMETAFILE, ::DeleteEnhMetaFile> recording_;
  int finest_width_;
  std::vector<RGBQUAD> pixels_;  // Empty when there was no memory to render them.
  CSize size_;
};
