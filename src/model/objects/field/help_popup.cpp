#include "model/objects/field/help_popup.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "framework/base/library_call.h"
#include "framework/base/module.h"
#include "framework/documents/application.h"
#include "framework/gdi/device_context.h"
#include "resources/tips_ids.h"

namespace {

constexpr COLORREF kBodyColour = RGB(0, 255, 255);
constexpr int kTextWidthInInches = 4;

// Pixels.
constexpr int kFontHeight = 10;
constexpr int kTextMargin = 19;
constexpr int kShadow = 8;
constexpr int kRim = 2;
constexpr int kDistance = 8;  // From the field, and from the sides of the screen.

}  // namespace

CFieldHelpPopup::CFieldHelpPopup(HWND owner, std::string text)
    : text_(std::move(text)),
      font_(CreateFont(-kFontHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH,
                       "MS Sans Serif")),
      body_brush_(CreateSolidBrush(kBodyColour)),
      pen_(CreatePen(PS_SOLID, kRim, RGB(255, 255, 255))),
      shadow_pattern_(LoadBitmap(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDB_HELP_SHADOW))),
      shadow_brush_(CreatePatternBrush(shadow_pattern_)) {
  SetOwner(owner);
}

CFieldHelpPopup* CFieldHelpPopup::Show(HWND owner, std::string text, const CRect& field) {
  if (text.empty()) return nullptr;
  std::unique_ptr<CFieldHelpPopup> made(new CFieldHelpPopup(owner, std::move(text)));
  const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  if (!made->CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), nullptr, WS_POPUP, Place(made->Measure(), field, screen),
                      owner)) {
    return nullptr;
  }
  made->owns_itself_ = true;
  CFieldHelpPopup& popup = *made.release();

  const LibraryCall call;  // Taking the focus runs foreign code, which may close the form.
  if (owner) popup.tether_.Create(nullptr, nullptr, 0, {}, owner, 0);
  popup.ShowWindow(SW_SHOWNORMAL);
  popup.SetFocus();
  if (!popup.hwnd()) return nullptr;
  SetCapture(popup.hwnd());
  return &popup;
}

CSize CFieldHelpPopup::Measure() const {
  const CClientDC dc(nullptr);
  const SelectScope font(dc, font_);
  CRect text(0, 0, kTextWidthInInches * dc.GetDeviceCaps(LOGPIXELSX), 1);
  DrawText(dc, text_.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK);
  return {text.Width() + 2 * kTextMargin + kShadow, text.Height() + 2 * kTextMargin + kShadow};
}

CRect CFieldHelpPopup::Place(CSize size, const CRect& field, CSize screen) {
  const int centre = field.CenterPoint().x;
  const int rightmost = screen.cx - kDistance;
  const int left = centre + size.cx / 2 > rightmost ? rightmost - size.cx : centre - size.cx / 2;
  const int below = field.bottom + kDistance;
  const int top = below + size.cy > screen.cy ? field.top - kDistance - size.cy : below;
  // A popup that fits on neither side covers the field rather than leave the screen, and one taller than the screen
  // shows where its text begins.
  const int highest = std::clamp<int>(screen.cy - size.cy, 0, kDistance);
  return {CPoint(std::max(left, kDistance), std::max(top, highest)), size};
}

// The user goes on typing where help was asked for.
void CFieldHelpPopup::Close() {
  const HWND owner = GetOwner();
  DestroyWindow();
  if (IsWindow(owner)) ::SetFocus(owner);
}

void CFieldHelpPopup::PostNcDestroy() {
  if (std::exchange(owns_itself_, false)) DeleteLater();
}

bool CFieldHelpPopup::PreTranslateMessage(MSG& message) {
  if (message.message != WM_KEYDOWN || (message.wParam != VK_ESCAPE && message.wParam != VK_F1)) return false;
  OnKeyDown(static_cast<UINT>(message.wParam), LOWORD(message.lParam), HIWORD(message.lParam));
  return true;
}

void CFieldHelpPopup::OnKeyDown(UINT key, UINT, UINT) {
  if (key != VK_ESCAPE && key != VK_RETURN && key != VK_F1) return;
  Close();
  if (key == VK_F1 && AfxGetApp()) AfxGetApp()->WinHelp(0, HELP_CONTENTS);
}

bool CFieldHelpPopup::IsOutsideBody(CPoint point) const {
  const CRect client = GetClientRect();
  return point.x < 0 || point.x > client.right - kShadow || point.y < 0 || point.y > client.bottom - kShadow;
}

void CFieldHelpPopup::OnLButtonDown(UINT, CPoint point) {
  if (IsOutsideBody(point)) Close();
}

void CFieldHelpPopup::OnRButtonDown(UINT keys, CPoint point) { OnLButtonDown(keys, point); }

// Without the capture it would hear of no click elsewhere, and stay on top of the form. Its own destruction takes the
// capture too, so it must not be destroyed from here.
void CFieldHelpPopup::OnCaptureChanged(HWND next) {
  if (next != hwnd()) ::PostMessage(hwnd(), WM_CLOSE, 0, 0);
}

void CFieldHelpPopup::OnPaint() {
  const CPaintDC dc(hwnd());
  const SaveDCScope saved(dc);
  const CRect client = GetClientRect();
  const CRect body(0, 0, client.right - kShadow, client.bottom - kShadow);

  // The background is never erased, so the pattern darkens what lay on the screen.
  const int mode = SetROP2(dc, R2_MASKPEN);
  SelectObject(dc, shadow_brush_);
  SelectObject(dc, GetStockObject(NULL_PEN));
  Rectangle(dc, body.right, kShadow, client.right + 1, client.bottom + 1);
  Rectangle(dc, kShadow, body.bottom, body.right + 1, client.bottom + 1);
  SetROP2(dc, mode);

  SelectObject(dc, GetStockObject(BLACK_PEN));
  const POINT frame[] = {{0, 0}, {body.right, 0}, {body.right, body.bottom}, {0, body.bottom}, {0, 0}};
  Polyline(dc, frame, static_cast<int>(std::size(frame)));
  SelectObject(dc, pen_);
  SelectObject(dc, body_brush_);
  Rectangle(dc, kRim, kRim, body.right, body.bottom);

  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, font_);
  CRect text = body.Inflated(-kTextMargin, -kTextMargin);
  DrawText(dc, text_.c_str(), -1, &text, DT_WORDBREAK);
}
