/*
 * Builds a row of push buttons from a table of command ids and lays them out again whenever the
 * bar changes size. The buttons are created without a size, so they show only once `OnSize` has
 * placed them.
 */
#include "framework/printing/preview_bar.h"

#include <algorithm>
#include <iterator>

#include "framework/base/module.h"
#include "framework/base/text.h"
#include "resources/printing_ids.h"

namespace {

// The string with a button's id is its caption.
constexpr UINT kButtons[] = {ID_PREVIEW_PRINT,   ID_PREVIEW_PREVIOUS, ID_PREVIEW_NEXT, ID_PREVIEW_TWO_PAGES,
                             ID_PREVIEW_ZOOM_IN, ID_PREVIEW_ZOOM_OUT, ID_PREVIEW_CLOSE};
constexpr int kButtonWidth = 76;
constexpr int kButtonHeight = 23;
constexpr int kSpacing = 4;

}  // namespace

bool PreviewBar::Create(HWND frame) {
  if (!CreateBar(frame, WS_CHILD | WS_VISIBLE, CBRS_TOP, AFX_IDW_PREVIEW_BAR)) return false;
  // Stops at the first button that fails. The bar's window exists by then, and the caller has to
  // destroy it.
  return std::ranges::all_of(kButtons, [this](UINT_PTR id) {
    const HWND button = CreateWindow("BUTTON", LoadText(static_cast<UINT>(id)).c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 0,
                                     0, hwnd(), reinterpret_cast<HMENU>(id), AfxGetInstanceHandle(), nullptr);
    if (button) ::SendMessage(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return button != nullptr;
  });
}

// Button, space above and below, and one more: 23 + 8 + 1 = 32.
CSize PreviewBar::CalcFixedLayout(bool, bool) { return {kAnyLength, kButtonHeight + 2 * kSpacing + 1}; }

// In a narrow frame the buttons shrink, so that Close stays within reach.
void PreviewBar::OnSize(UINT, int width, int) {
  // At a width of 400 the pitch is 396 / 7 = 56, so buttons are 52 wide and the last ends at 392.
  // From 564 on the full pitch of 80 fits.
  const int pitch = std::min(kButtonWidth + kSpacing, (width - kSpacing) / static_cast<int>(std::size(kButtons)));
  int left = kSpacing;
  for (const UINT id : kButtons) {
    ::MoveWindow(GetDlgItem(hwnd(), id), left, kSpacing, std::max(pitch - kSpacing, 0), kButtonHeight, TRUE);
    left += pitch;
  }
}
