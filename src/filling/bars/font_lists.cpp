#include "filling/bars/font_lists.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "framework/base/library_call.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/gdi/device_context.h"
#include "framework/windows/list_controls.h"
#include "resources/bars_ids.h"

namespace {

constexpr int kPointsPerInch = 72;
constexpr int kSmallestScalableSize = 6;
constexpr int kLargestScalableSize = 72;
constexpr int kDefaultSize = 12;
constexpr size_t kMostSizes = 128;

struct FaceSearch {
  CComboBox list;
  bool only_scalable;
};

struct SizeSearch {
  int resolution;
  FONTSIZELIST list = {};
};

int CALLBACK AddFaceNameProc(const LOGFONT* font, const TEXTMETRIC* metrics, DWORD, LPARAM data) noexcept {
  auto& search = *reinterpret_cast<FaceSearch*>(data);
  if (search.only_scalable && !(metrics->tmPitchAndFamily & TMPF_VECTOR)) return TRUE;
  GuardedCall([&] {
    if (search.list.FindStringExact(font->lfFaceName) < 0) search.list.AddString(font->lfFaceName);
  });
  return TRUE;
}

void AddFacesOf(HDC dc, FaceSearch search) {
  EnumFontFamilies(dc, nullptr, AddFaceNameProc, reinterpret_cast<LPARAM>(&search));
}

void InsertFontSize(std::vector<int>& sizes, int size) {
  const auto place = std::ranges::lower_bound(sizes, size);
  if (sizes.size() < kMostSizes && (place == sizes.end() || *place != size)) sizes.insert(place, size);
}

int CALLBACK AddFontSizeProc(const LOGFONT*, const TEXTMETRIC* metrics, DWORD, LPARAM data) noexcept {
  auto& search = *reinterpret_cast<SizeSearch*>(data);
  if (metrics->tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) search.list.scalable = true;
  const int points = MulDiv(metrics->tmHeight - metrics->tmInternalLeading, kPointsPerInch, search.resolution);
  GuardedCall([&] { InsertFontSize(search.list.sizes, points); });
  return TRUE;
}

// Has no sizes when the device does not know the face.
FONTSIZELIST SizesOn(HDC dc, const std::string& face) {
  SizeSearch search{GetDeviceCaps(dc, LOGPIXELSY)};
  EnumFontFamilies(dc, face.c_str(), AddFontSizeProc, reinterpret_cast<LPARAM>(&search));
  return search.list;
}

}  // namespace

UniqueDC CreatePrinterDC() {
  UniqueDC dc = AfxGetApp() ? AfxGetApp()->printer().CreatePrinterDC() : UniqueDC();
  return dc ? std::move(dc) : UniqueDC(CreateDC("DISPLAY", nullptr, nullptr, nullptr));
}

void FillFontNameCombo(HWND face_combo) {
  CComboBox list(face_combo);
  const std::string selected = list.GetText(list.GetCurSel());
  list.ResetContent();

  AddFacesOf(CreatePrinterDC(), {.list = list, .only_scalable = false});
  AddFacesOf(CClientDC(nullptr), {.list = list, .only_scalable = true});
  if (!selected.empty()) list.SetCurSel(list.FindStringExact(selected));
}

FONTSIZELIST FillFontSizeCombo(HWND size_combo, const std::string& face) {
  FONTSIZELIST list = SizesOn(CreatePrinterDC(), face);
  if (list.sizes.empty()) list = SizesOn(CClientDC(nullptr), face);
  if (list.scalable || list.sizes.empty()) {
    list = {std::vector<int>(kLargestScalableSize - kSmallestScalableSize + 1), true};
    std::iota(list.sizes.begin(), list.sizes.end(), kSmallestScalableSize);
  }

  CComboBox combo(size_combo);
  combo.ResetContent();
  for (const int size : list.sizes) combo.AddString(std::to_string(size));
  return list;
}

std::string GetComboFontName(HWND face_combo) {
  const CComboBox list(face_combo);
  const std::string name = list.GetCurSel() >= 0 ? list.GetText(list.GetCurSel()) : GetWindowTextOf(face_combo);
  return name.empty() ? LoadText(IDS_FORMAT_TOOLBAR_DEFAULT_FACE) : name;
}

int GetComboFontSize(HWND size_combo) {
  const CComboBox list(size_combo);
  return list.GetCurSel() >= 0 ? std::atoi(list.GetText(list.GetCurSel()).c_str()) : kDefaultSize;
}
