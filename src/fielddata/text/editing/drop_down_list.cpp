/*
 * Runs the list and the button that belong to a text editor. The list box sits in a carrier window
 * that is a sibling of the editor, as is the button, so both can reach beyond the editor's edges.
 * A click on the button toggles the list, and a pick in it comes back through the carrier as a
 * callback. Positions are kept in twips, and Place turns them into pixels again after each change
 * of zoom or button. Match and DropSelection keep the selected entry in step with the text.
 */
#include "fielddata/text/editing/drop_down_list.h"

#include <algorithm>
#include <utility>

#include "fielddata/drawing/drop_down_button.h"
#include "fielddata/text/tip_drawing.h"
#include "framework/gdi/device_context.h"

namespace {

constexpr int kListFontSize = 200;  // Twips.

void MoveToTop(const CWnd& window, const CRect& rect) {
  // The window comes to the top without being activated, so typing goes on in the editor.
  SetWindowPos(window.hwnd(), HWND_TOP, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
}

}  // namespace

bool TEXTEDITAUX::OnCommand(WPARAM wparam, LPARAM) {
  // The low word carries the control's id and the high word the notification, so one comparison
  // tests both.
  if (wparam != MAKEWPARAM(kListBoxId, LBN_SELCHANGE)) return false;
  on_pick_();
  return true;
}

bool DROPDOWNBTN::OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (message == WM_DRAWITEM) {
    CDC dc(reinterpret_cast<DRAWITEMSTRUCT*>(lparam)->hDC);
    const TWIPSMAPPING mapping(dc);
    // The client rectangle is in pixels, while the drawing function expects the units of the
    // mapping set just before.
    DrawDropDownButton(dc, dc.DPtoLP(GetClientRect()));
  } else if (message == WM_COMMAND && (HIWORD(wparam) == BN_CLICKED || HIWORD(wparam) == BN_DOUBLECLICKED)) {
    // Windows reports the second of two quick clicks as a double click. Without that case it would
    // not toggle.
    on_click_();
  }
  result = TRUE;
  return true;
}

DropDownList::DropDownList(CWnd& editor, const ListOptions& options, const Zoom& zoom, std::function<void()> on_pick)
    : editor_(editor), options_(options), carrier_(std::move(on_pick)), button_([this] { Toggle(); }) {
  const HWND parent = GetParent(editor.hwnd());
  // The carrier has to exist before the list box, which is its child. It is created without
  // WS_VISIBLE, so the list stays hidden until it is shown.
  carrier_.Create(nullptr, nullptr, WS_CLIPSIBLINGS, {}, parent, 0);
  list_box_.Create("ListBox", nullptr, WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, {}, carrier_.hwnd(),
                   TEXTEDITAUX::kListBoxId);
  button_.Create("Button", "b", WS_VISIBLE | BS_OWNERDRAW, {}, parent, DROPDOWNBTN::kId);
  // The exchange clears the function before it runs, so the list is filled once and whatever the
  // function holds is released afterwards.
  if (options_.fill_list) std::exchange(options_.fill_list, nullptr)(list_box_.hwnd());
  SetZoom(zoom);
}

void DropDownList::SetZoom(const Zoom& zoom) {
  const CClientDC dc(editor_.hwnd());
  // A screen of 96 pixels per inch at a zoom of 150 to 100 gives 144.
  pixels_per_inch_ = {MulDiv(dc.GetDeviceCaps(LOGPIXELSX), zoom.x, zoom.base_x),
                      MulDiv(dc.GetDeviceCaps(LOGPIXELSY), zoom.y, zoom.base_y)};
  // A negative height asks for the height of the characters without internal leading. At 144
  // pixels per inch, 200 twips become 20 pixels.
  CFont font(CreateFont(-MulDiv(kListFontSize, pixels_per_inch_.cy, kTwipsPerInch), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                        FALSE, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH, "Arial"));
  list_box_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  // The list box already has the new font when the old one is released here.
  font_ = std::move(font);
  Place();
}

void DropDownList::SetButtonRect(const CRect& rect) {
  options_.button_rect = rect;
  Place();
}

CRect DropDownList::ToParent(const CRect& twips) const {
  const auto to_pixels = [&](CPoint point) {
    return CPoint(MulDiv(point.x, pixels_per_inch_.cx, kTwipsPerInch),
                  MulDiv(point.y, pixels_per_inch_.cy, kTwipsPerInch));
  };
  CPoint origin;
  // Gives the editor's top left corner in its parent's pixels; the rectangles in twips are
  // measured from that corner.
  MapWindowPoints(editor_.hwnd(), GetParent(editor_.hwnd()), &origin, 1);
  return CRect(to_pixels(twips.TopLeft()), to_pixels(twips.BottomRight())) + origin;
}

void DropDownList::Place() {
  CRect parent;
  GetClientRect(GetParent(editor_.hwnd()), &parent);
  CRect place = ToParent(options_.list_rect);
  // The list is cut off at the parent's right and bottom edges, so that its scroll bar and last
  // entries stay in reach.
  place.right = std::min(place.right, parent.right);
  place.bottom = std::min(place.bottom, parent.bottom);

  // The list box shrinks to whole entries, and its carrier follows.
  list_box_.MoveWindow({CPoint(), place.Size()});
  MoveToTop(carrier_, {place.TopLeft(), list_box_.GetWindowRect().Size()});
  MoveToTop(button_, ToParent(options_.button_rect));
}

void DropDownList::Show(bool show) {
  carrier_.ShowWindow(show ? SW_SHOWNA : SW_HIDE);
  editor_.SetFocus();
}

void DropDownList::ShowButton(bool show) {
  button_.ShowWindow(show ? SW_SHOWNA : SW_HIDE);
  // An open list goes away with its button, but showing the button does not open it again.
  if (!show) carrier_.ShowWindow(SW_HIDE);
}

std::optional<std::string> DropDownList::GetSelection() const {
  const int index = list().GetCurSel();
  return index < 0 ? std::nullopt : std::optional(list().GetText(index));
}

void DropDownList::MoveSelection(int entries) {
  // The result stays within the entries: from entry 3 of 5, ten down gives 4. With nothing
  // selected the index is -1, so one down gives the first entry. An empty list yields -1, which
  // selects nothing.
  list().SetCurSel(std::min(std::max(list().GetCurSel() + entries, 0), list().GetCount() - 1));
}

void DropDownList::Match(const std::string& text, int otherwise) {
  // Of entries that are alike, the selected one stays selected.
  if (GetSelection() != text) {
    const int index = list().FindStringExact(text);
    // Where no entry has this text, the caller's choice is selected.
    list().SetCurSel(index < 0 ? otherwise : index);
  }
  in_step_ = true;
}

void DropDownList::DropSelection() {
  // The flag lets this clear the selection once after a Match; further calls leave the list alone
  // until the next one.
  if (std::exchange(in_step_, false)) list().SetCurSel(-1);
}
