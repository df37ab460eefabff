#include "model/images/metafile_image.h"

#include <ole2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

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

// A picture that reaches beyond GDI's coordinates is played through a mapping of its own, set again after each record
// that sets the window: the viewport's origin lies near what shows, and the window's origin moves with it in the
// metafile's units. Where the whole periods of the mapping fit GDI's coordinates, every unit lands on the pixel that
// the whole picture puts it on; otherwise the scale is the nearest that fits, within a small part of a pixel over a
// page.
class ShiftedPlay {
 public:
  ShiftedPlay(HDC dc, const CRect& pixels, const CRect& shown) : dc_(dc), pixels_(pixels), shown_(shown) {}

  void Play(HMETAFILE metafile) {
    Place();
    EnumMetaFile(dc_, metafile, &ShiftedPlay::PlayRecord, reinterpret_cast<LPARAM>(this));
  }

 private:
  // One axis of a mapping from the metafile's units to pixels.
  struct Axis {
    int64_t viewport_origin;
    int64_t viewport_extent;
    int64_t window_origin;
    int64_t window_extent;
  };

  static int CALLBACK PlayRecord(HDC dc, HANDLETABLE* table, METARECORD* record, int handles, LPARAM self) {
    auto& play = *reinterpret_cast<ShiftedPlay*>(self);
    PlayMetaFileRecord(dc, table, record, static_cast<UINT>(handles));
    // Records are aligned to words only, so their fields are copied out. A record holds as many parameters as its size
    // says, and those of the window's records come in reverse order.
    const auto* bytes = reinterpret_cast<const std::byte*>(record);
    const auto word = [&](size_t offset) {
      int16_t value;
      std::memcpy(&value, bytes + offset, sizeof value);
      return int64_t{value};
    };
    const auto parameter = [&](int index) { return word(offsetof(METARECORD, rdParm) + index * sizeof(WORD)); };
    switch (static_cast<WORD>(word(offsetof(METARECORD, rdFunction)))) {
      case META_SETWINDOWORG:
        play.origin_ = {parameter(1), parameter(0)};
        break;
      case META_OFFSETWINDOWORG:
        play.origin_ = {play.origin_.first + parameter(1), play.origin_.second + parameter(0)};
        break;
      case META_SETWINDOWEXT:
        play.extent_ = {parameter(1), parameter(0)};
        break;
      case META_SCALEWINDOWEXT:
        if (parameter(2) == 0 || parameter(0) == 0) return 1;
        play.extent_ = {play.extent_.first * parameter(3) / parameter(2),
                        play.extent_.second * parameter(1) / parameter(0)};
        break;
      case META_SAVEDC:
        play.saved_.push_back({play.origin_, play.extent_});
        return 1;
      case META_RESTOREDC:
        // Counted back from the last saved, or from the first.
        for (int64_t count = parameter(0) < 0 ? -parameter(0) : int64_t(play.saved_.size()) - parameter(0) + 1;
             count > 0 && !play.saved_.empty(); --count) {
          std::tie(play.origin_, play.extent_) = play.saved_.back();
          play.saved_.pop_back();
        }
        break;
      default:
        return 1;
    }
    play.Place();
    return 1;
  }

  static int Hold(int64_t value, int64_t farthest) { return static_cast<int>(std::clamp(value, -farthest, farthest)); }

  // The picture spans `extent` pixels from `first` and the metafile's window `units` from `origin`.
  static Axis PlaceAxis(int64_t first, int64_t extent, int64_t origin, int64_t units, int64_t shown) {
    if (extent == 0 || units == 0) return {first, extent, origin, units};
    const int64_t common = std::gcd(std::abs(extent), std::abs(units));
    const int64_t pixel_period = extent / common;
    const int64_t unit_period = units / common;
    if (std::abs(pixel_period) <= kFarthestGdiCoordinate && std::abs(unit_period) <= INT16_MAX) {
      const int64_t periods = (shown - first) / pixel_period;
      return {first + periods * pixel_period, pixel_period, origin + periods * unit_period, unit_period};
    }
    const double scale = double(extent) / double(units);  // Pixels for each unit.
    const int64_t window = std::clamp<int64_t>(std::llround(kFarthestGdiCoordinate / std::fabs(scale)), 1, INT16_MAX);
    const int64_t unit = origin + std::llround((shown - first) / scale);
    return {first + std::llround((unit - origin) * scale),
            std::llround(window * std::fabs(scale)) * (extent < 0 ? -1 : 1), unit, window * (units < 0 ? -1 : 1)};
  }

  void Place() const {
    const Axis x = PlaceAxis(pixels_.left, pixels_.Width(), origin_.first, extent_.first, shown_.left);
    const Axis y = PlaceAxis(pixels_.top, pixels_.Height(), origin_.second, extent_.second, shown_.top);
    SetWindowExtEx(dc_, Hold(x.window_extent, INT16_MAX), Hold(y.window_extent, INT16_MAX), nullptr);
    SetViewportExtEx(dc_, Hold(x.viewport_extent, kFarthestGdiCoordinate),
                     Hold(y.viewport_extent, kFarthestGdiCoordinate), nullptr);
    SetWindowOrgEx(dc_, Hold(x.window_origin, INT16_MAX), Hold(y.window_origin, INT16_MAX), nullptr);
    SetViewportOrgEx(dc_, Hold(x.viewport_origin, kFarthestGdiCoordinate),
                     Hold(y.viewport_origin, kFarthestGdiCoordinate), nullptr);
  }

  HDC dc_;
  CRect pixels_;
  CRect shown_;
  // The metafile's own window, as its records set it, and as it saved it.
  using Pair = std::pair<int64_t, int64_t>;
  Pair origin_{0, 0};
  Pair extent_{1, 1};
  std::vector<std::pair<Pair, Pair>> saved_;
};

// The metafile's own window records map its picture onto the viewport. What it does not set itself, such as the font of
// a text, it takes from the device: from its own state, not from whatever the page drew before the picture.
void PlayInto(HDC dc, HMETAFILE metafile, const CRect& pixels, const CRect* shown = nullptr) {
  const SaveDCScope saved(dc);
  SelectDefaultState(dc);
  SetMapMode(dc, MM_ANISOTROPIC);
  if (shown) return ShiftedPlay(dc, pixels, *shown).Play(metafile);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, 1, 1, nullptr);
  SetViewportExtEx(dc, pixels.Width(), pixels.Height(), nullptr);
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
  } else if (const CRect shown = context.GetDeviceClipBox() & pixels; !shown.IsRectEmpty()) {
    PlayInto(context.GetDC(), metafile, pixels, &shown);
  }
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
