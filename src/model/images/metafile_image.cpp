#include "model/images/metafile_image.h"

#include <ole2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include "framework/base/arithmetic_scope.h"
#include "framework/base/int_exception.h"
#include "framework/base/scope.h"
#include "framework/gdi/device_context.h"
#include "framework/gdi/metafile.h"
#include "framework/io/archive.h"
#include "framework/windows/message_box.h"
#include "model/drawing/draw_context.h"
#include "model/drawing/far_geometry.h"
#include "model/images/metafile_bits.h"
#include "resources/drawing_ids.h"

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableHeaderSize = 22;

constexpr int kDefaultPasteInches = 4;
constexpr int kPresentationOversampling = 3;

Bytes ReadPlaceableMetafile(CArchive& archive) {
  if (archive.Read<uint32_t>() != kPlaceableKey) throw CIntException(IDS_IMAGE_FORMAT_NOT_ALLOWED);
  archive.Skip(kPlaceableHeaderSize - sizeof kPlaceableKey);

  METAHEADER header;
  Bytes bits = archive.ReadBytes(archive.Remaining());
  if (bits.size() < sizeof header) throw CArchiveException();
  std::memcpy(&header, bits.data(), sizeof header);
  if (header.mtSize > bits.size() / sizeof(WORD)) throw CArchiveException();
  if (header.mtType != kMemoryMetafile && header.mtType != kDiskMetafile) {
    throw CIntException(IDS_IMAGE_FORMAT_NOT_ALLOWED);
  }
  bits.resize(header.mtSize * sizeof(WORD));
  if (!MakeCheckedMetafile(bits)) throw CArchiveException();
  return bits;
}

// A picture that reaches beyond GDI's coordinates is played with the viewport's origin moved near what shows, and the
// window's origin moved with it in the metafile's own units, by whole periods of the mapping, after each record that
// sets the window: every unit still lands on the pixel that the whole picture puts it on.
class ShiftedPlay {
 public:
  ShiftedPlay(HDC dc, const CRect& pixels, const CRect& shown) : dc_(dc), pixels_(pixels), shown_(shown) {}

  void Play(HMETAFILE metafile) {
    Place();
    EnumMetaFile(dc_, metafile, &ShiftedPlay::PlayRecord, reinterpret_cast<LPARAM>(this));
  }

 private:
  static int CALLBACK PlayRecord(HDC dc, HANDLETABLE* table, METARECORD* record, int handles, LPARAM self) {
    auto& play = *reinterpret_cast<ShiftedPlay*>(self);
    PlayMetaFileRecord(dc, table, record, static_cast<UINT>(handles));
    const WORD function = record->rdFunction;
    if (function == META_SETWINDOWORG) {
      // Its parameters come in reverse order.
      play.window_origin_ = {static_cast<int16_t>(record->rdParm[1]), static_cast<int16_t>(record->rdParm[0])};
    } else if (function == META_OFFSETWINDOWORG) {
      play.window_origin_ = play.window_origin_ +
                            CPoint(static_cast<int16_t>(record->rdParm[1]), static_cast<int16_t>(record->rdParm[0]));
    }
    if (function == META_SETWINDOWORG || function == META_OFFSETWINDOWORG || function == META_SETWINDOWEXT ||
        function == META_SCALEWINDOWEXT) {
      play.Place();
    }
    return 1;
  }

  // The viewport origin and the window origin along one axis, the viewport's as near the start of what shows as whole
  // periods allow.
  static std::pair<int, int> PlaceAxis(LONG first_pixel, LONG pixel_extent, LONG unit_origin, LONG unit_extent,
                                       LONG shown) {
    const int64_t common = std::gcd(std::abs(int64_t{pixel_extent}), std::abs(int64_t{unit_extent}));
    if (common == 0)
      return {static_cast<int>(std::clamp<int64_t>(first_pixel, -kFarthestGdiCoordinate, kFarthestGdiCoordinate)),
              unit_origin};
    const int64_t pixel_period = pixel_extent / common;
    const int64_t unit_period = unit_extent / common;
    const int64_t periods = (int64_t{shown} - first_pixel) / pixel_period;
    const int64_t origin = first_pixel + periods * pixel_period;
    return {static_cast<int>(std::clamp<int64_t>(origin, -kFarthestGdiCoordinate, kFarthestGdiCoordinate)),
            static_cast<int>(std::clamp<int64_t>(unit_origin + periods * unit_period, INT16_MIN, INT16_MAX))};
  }

  void Place() {
    CSize extent;
    GetWindowExtEx(dc_, &extent);
    const auto [x, unit_x] = PlaceAxis(pixels_.left, pixels_.Width(), window_origin_.x, extent.cx, shown_.left);
    const auto [y, unit_y] = PlaceAxis(pixels_.top, pixels_.Height(), window_origin_.y, extent.cy, shown_.top);
    SetViewportOrgEx(dc_, x, y, nullptr);
    SetWindowOrgEx(dc_, unit_x, unit_y, nullptr);
  }

  HDC dc_;
  CRect pixels_;
  CRect shown_;
  CPoint window_origin_;  // The metafile's own.
};

// The metafile's own window records map its picture onto the viewport. What it does not set itself, such as the font of
// a text, it takes from the device: from its own state, not from whatever the page drew before the picture.
void PlayInto(HDC dc, HMETAFILE metafile, const CRect& pixels, const CRect* shown = nullptr) {
  const SaveDCScope saved(dc);
  SelectDefaultState(dc);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, 1, 1, nullptr);
  SetViewportExtEx(dc, pixels.Width(), pixels.Height(), nullptr);
  if (shown) return ShiftedPlay(dc, pixels, *shown).Play(metafile);
  SetViewportOrgEx(dc, pixels.left, pixels.top, nullptr);
  PlayMetaFile(dc, metafile);
}

// Those records would upset a presentation, which is a metafile itself; it gets a finer bitmap of the picture instead.
bool PlayThroughBitmap(HDC dc, HMETAFILE metafile, const CRect& rect, CSize pixels) {
  const CRect area(0, 0, kPresentationOversampling * pixels.cx, kPresentationOversampling * pixels.cy);
  const CClientDC screen(nullptr);
  const UniqueDC canvas(CreateCompatibleDC(screen));
  const CBitmap bitmap(CreateCompatibleBitmap(screen, area.right, area.bottom));
  if (!canvas || !bitmap) return false;

  const SelectScope selection(canvas, bitmap);
  PatBlt(canvas, 0, 0, area.right, area.bottom, WHITENESS);
  PlayInto(canvas, metafile, area);
  return StretchBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), canvas, 0, 0, area.right, area.bottom,
                    SRCCOPY);
}

bool Play(DRAWCONTEXT& context, HMETAFILE metafile, const CRect& rect) {
  const CRect pixels = context.SnapToFarDevice(rect + context.scroll_origin);
  if (pixels.IsRectEmpty()) return true;
  if (context.output_kind == OutputKind::Presentation) {
    const CSize page = context.presentation_extent;
    const CSize size(std::min<int>(pixels.Width(), page.cx), std::min<int>(pixels.Height(), page.cy));
    return PlayThroughBitmap(context.GetDC(), metafile, rect, size);
  }
  if (FitsGdi(pixels)) {
    PlayInto(context.GetDC(), metafile, pixels);
  } else if (FitsGdi(CPoint(pixels.Width(), pixels.Height()))) {
    const CRect shown = context.GetDeviceClipBox() & pixels;
    if (!shown.IsRectEmpty()) PlayInto(context.GetDC(), metafile, pixels, &shown);
  }  // A picture larger than GDI's coordinates can stretch over is left out.
  return true;
}

}  // namespace

bool WMF_IMAGE::LoadFromFile(const std::string& path) {
  CFile file;
  if (!file.Open(path, CFile::Mode::Read)) throw CIntException(IDS_IMAGE_FILE_NOT_FOUND);
  try {
    CArchive archive(file, CArchive::Mode::Load);
    SetDataHandle(ReadPlaceableMetafile(archive));
  } catch (const CArchiveException&) {
    throw CIntException(IDS_IMAGE_FILE_CORRUPT);
  }
  return true;
}

void WMF_IMAGE::WriteData(CArchive& archive) const {
  IMAGE::WriteData(archive);
  for (const uint16_t word : trailer_) archive.Write<uint16_t>(word);
}

void WMF_IMAGE::ReadData(CArchive& archive) {
  Bytes bits = archive.ReadBytes(archive.Read<uint32_t>());
  for (uint16_t& word : trailer_) word = archive.Read<uint16_t>();
  SetDataHandle(std::move(bits));
}

void WMF_IMAGE::Draw(DRAWCONTEXT& context, const CRect& rect) const {
  const UniqueMetafile metafile = MakeCheckedMetafile(GetDataHandle());
  if (!metafile || !Play(context, metafile, rect)) {
    DrawImageExcuse(context, rect, IDS_CANNOT_PLAY_METAFILE);
  }
}

bool WMF_IMAGE::CopyToClipboard(HGLOBAL*) {
  UniqueMetafile metafile = MakeCheckedMetafile(FetchData());
  if (!metafile) {
    ShowMessage(IDS_CANNOT_PLAY_METAFILE);
    return false;
  }
  const METAFILEPICT picture{MM_ANISOTROPIC, 0, 0, metafile};
  if (!PutOnClipboard(CF_METAFILEPICT, CopyToGlobal(&picture, sizeof picture))) return false;
  metafile.release();
  return true;
}

std::optional<CRect> WMF_IMAGE::PasteFromClipboard(HDC dc, IDataObject* source) {
  STGMEDIUM medium{};
  FORMATETC format{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
  if (source && FAILED(source->GetData(&format, &medium))) return std::nullopt;
  const ScopeExit release([&] { ReleaseStgMedium(&medium); });

  const GlobalLockScope<METAFILEPICT> picture(source ? medium.hMetaFilePict : GetClipboardData(CF_METAFILEPICT));
  if (!picture) return std::nullopt;
  Bytes bits = GetMetafileBits(picture->hMF);
  if (bits.empty()) return std::nullopt;
  SetDataHandle(std::move(bits));
  const CSize resolution(GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY));
  return CRect(CPoint(), GetPastedMetafileSize(*picture.get(), resolution));
}

CSize GetPastedMetafileSize(const METAFILEPICT& picture, CSize pixels_per_inch) {
  const LibraryArithmetic arithmetic;
  const CSize box(kDefaultPasteInches * pixels_per_inch.cx, kDefaultPasteInches * pixels_per_inch.cy);
  CSize size(picture.xExt, picture.yExt);
  if (picture.mm == MM_ISOTROPIC && (size.cx < 0 || size.cy < 0)) {
    // Negative extents only suggest the proportions.
    const double width = std::fabs(size.cx);
    const double height = std::fabs(size.cy);
    size = width > height ? CSize(box.cx, static_cast<int>(box.cx * height / width))
                          : CSize(static_cast<int>(box.cy * width / height), box.cy);
  } else if (picture.mm == MM_ISOTROPIC || picture.mm == MM_ANISOTROPIC) {
    size = {MulDiv(size.cx, pixels_per_inch.cx, kHimetricPerInch),
            MulDiv(size.cy, pixels_per_inch.cy, kHimetricPerInch)};
  }
  return size.cx == 0 || size.cy == 0 ? box : size;
}
