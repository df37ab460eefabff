#include "framework/ole/server/ole_server_item.h"

#include "framework/gdi/device_context.h"
#include "framework/ole/ole_server_doc.h"

namespace {

// Whoever plays the picture decides where it goes and how large it is, so the mapping mode and the viewport reach only
// the measuring device.
class CMetaFileDC : public CDC {
 public:
  CMetaFileDC(HDC metafile, HDC measuring) : CDC(metafile, measuring), measuring_(measuring) {}

  int SetMapMode(int mode) override { return measuring_.SetMapMode(mode); }
  CPoint SetViewportOrg(CPoint origin) override { return measuring_.SetViewportOrg(origin); }
  CSize SetViewportExt(CSize extent) override { return measuring_.SetViewportExt(extent); }

 private:
  CDC measuring_;
};

void DiscardRecording(HDC dc) { DeleteMetaFile(CloseMetaFile(dc)); }

}  // namespace

bool COleServerItem::IsLinkedItem() const { return document_.GetEmbeddedItem() != this; }

UniqueGlobal COleServerItem::RenderPicture() {
  const std::optional<CSize> extent = OnGetExtent(DVASPECT_CONTENT);
  UniqueHandle<HDC, DiscardRecording> recording(CreateMetaFile(nullptr));
  const UniqueDC screen(CreateCompatibleDC(nullptr));
  if (!extent || !recording || !screen) return {};
  CMetaFileDC dc(recording, screen);
  if (!OnDraw(dc)) return {};

  UniqueHandle<HMETAFILE, ::DeleteMetaFile> metafile(CloseMetaFile(recording.release()));
  UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT)));
  auto* picture = metafile && memory ? static_cast<METAFILEPICT*>(GlobalLock(memory)) : nullptr;
  if (!picture) return {};
  *picture = {MM_ANISOTROPIC, extent->cx, extent->cy, metafile.release()};
  GlobalUnlock(memory);
  return memory;
}
