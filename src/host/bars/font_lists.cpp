/*
 * Fills the typeface and size lists of the format bar from the fonts of the printer and the
 * screen, and reads the user's choice back. Both fill functions enumerate through ForEachFont and
 * ask the printer first. The screen adds its scalable faces to the names, but supplies sizes only
 * for a face that the printer does not know.
 */
#include "host/bars/font_lists.h"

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

constexpr int kSmallestScalableSize = 6;
constexpr int kLargestScalableSize = 72;
constexpr int kDefaultSize = 12;
// Once this many sizes are held, InsertFontSize drops further ones.
constexpr size_t kMostSizes = 128;

// Visits one font of every family or, given a face, every font of that family.
template <class Visitor>
void ForEachFont(HDC dc, const char* face, Visitor visit) {
  struct Enumeration {
    static int CALLBACK Procedure(const LOGFONT* font, const TEXTMETRIC* metrics, DWORD, LPARAM visitor) noexcept {
      // GDI calls this procedure, so an exception from the visitor must not pass through it. The
      // pointer to the visitor stays valid because EnumFontFamilies returns only after the last
      // call.
      GuardedCall([&] { (*reinterpret_cast<Visitor*>(visitor))(*font, *metrics); });
      return TRUE;
    }
  };
  EnumFontFamilies(dc, face, Enumeration::Procedure, reinterpret_cast<LPARAM>(&visit));
}

void InsertFontSize(std::vector<int>& sizes, int size) {
  const auto place = std::ranges::lower_bound(sizes, size);
  // Inserting at the lower bound keeps the list ascending and free of duplicates without a later
  // sort.
  if (sizes.size() < kMostSizes && (place == sizes.end() || *place != size)) sizes.insert(place, size);
}

// Has no sizes when the device does not know the face.
FONTSIZELIST SizesOn(HDC dc, const std::string& face) {
  FONTSIZELIST list;
  const int resolution = GetDeviceCaps(dc, LOGPIXELSY);
  ForEachFont(dc, face.c_str(), [&](const LOGFONT&, const TEXTMETRIC& metrics) {
    if (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) list.scalable = true;
    // The height without internal leading is the character size in pixels. At 96 pixels per inch,
    // a height of 20 with a leading of 4 gives 16 * 72 / 96 = 12 points.
    InsertFontSize(list.sizes, MulDiv(metrics.tmHeight - metrics.tmInternalLeading, 72, resolution));
  });
  return list;
}

}  // namespace

UniqueDC CreatePrinterDC() {
  UniqueDC dc = AfxGetApp() ? AfxGetApp()->printer().CreatePrinterDC() : UniqueDC();
  return dc ? std::move(dc) : UniqueDC(CreateDC("DISPLAY", nullptr, nullptr, nullptr));
}

void FillFontNameCombo(HWND face_combo) {
  CComboBox list(face_combo);
  // Remembered here because ResetContent discards the selection along with the items.
  const std::string selected = list.GetText(list.GetCurSel());
  list.ResetContent();

  const auto add = [&](const LOGFONT& font) {
    // The printer and the screen often share faces, and each name should appear once.
    if (list.FindStringExact(font.lfFaceName) < 0) list.AddString(font.lfFaceName);
  };
  ForEachFont(CreatePrinterDC(), nullptr, [&](const LOGFONT& font, const TEXTMETRIC&) { add(font); });
  ForEachFont(CClientDC(nullptr), nullptr, [&](const LOGFONT& font, const TEXTMETRIC& metrics) {
    if (metrics.tmPitchAndFamily & TMPF_VECTOR) add(font);
  });
  // If the face is no longer listed, the search gives a negative index and nothing is selected.
  if (!selected.empty()) list.SetCurSel(list.FindStringExact(selected));
}

FONTSIZELIST FillFontSizeCombo(HWND size_combo, const std::string& face) {
  FONTSIZELIST list = SizesOn(CreatePrinterDC(), face);
  if (list.sizes.empty()) list = SizesOn(CClientDC(nullptr), face);
  if (list.scalable || list.sizes.empty()) {
    // A scalable face has no fixed sizes, so it is offered every whole size from 6 to 72, which
    // makes 67 entries. A face known to neither device gets the same list.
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
  // The selected item goes first, since the edit field can still hold the old text while a
  // selection change is being reported.
  const std::string name = list.GetCurSel() >= 0 ? list.GetText(list.GetCurSel()) : GetWindowTextOf(face_combo);
  return name.empty() ? LoadText(IDS_FORMAT_TOOLBAR_DEFAULT_FACE) : name;
}

int GetComboFontSize(HWND size_combo) {
  const CComboBox list(size_combo);
  return list.GetCurSel() >= 0 ? std::atoi(list.GetText(list.GetCurSel()).c_str()) : kDefaultSize;
}
