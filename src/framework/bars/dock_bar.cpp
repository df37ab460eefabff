#include "framework/bars/dock_bar.h"

#include <algorithm>

#include "framework/base/library_call.h"
#include "framework/documents/frame_window.h"
#include "resources/framework_ids.h"

namespace {

struct DockSide {
  UINT id;
  DWORD alignment;
  DWORD inner_border;
};

// The docks that come first span the corners.
constexpr DockSide kSides[] = {
    {AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP, CBRS_BORDER_BOTTOM},
    {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM, CBRS_BORDER_TOP},
    {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT, CBRS_BORDER_RIGHT},
    {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT, CBRS_BORDER_LEFT},
};

}  // namespace

void CDockBar::CreateDocks(CFrameWnd& frame, DWORD sides) {
  std::erase_if(frame.docks_, [](const Watched<CDockBar>& dock) { return !dock; });
  const std::vector<CDockBar*> existing = GetDocks(frame, sides);
  for (const DockSide& side : kSides) {
    const auto is_on_side = [&](const CDockBar* dock) { return dock->side() & side.alignment; };
    if (!(sides & side.alignment) || std::ranges::any_of(existing, is_on_side)) continue;
    auto* dock = new CDockBar;
    const LibraryCall call;  // A dock whose window fails half-way has retired already.
    if (dock->CreateBar(frame.hwnd(), WS_VISIBLE | WS_CLIPCHILDREN, side.alignment | side.inner_border, side.id)) {
      frame.docks_.emplace_back(dock);
    } else {
      dock->DeleteLater();
    }
  }
}

std::vector<CDockBar*> CDockBar::GetDocks(const CFrameWnd& frame, DWORD sides) {
  // From the frame's own list, not by walking its children: each step between windows asks the window manager, and a
  // container's window may hold docks of its own, or another document's.
  std::vector<CDockBar*> docks;
  for (const DockSide& side : kSides) {
    for (CDockBar* dock : frame.docks_) {
      if (dock && dock->hwnd() && (dock->side() & sides & side.alignment)) docks.push_back(dock);
    }
  }
  return docks;
}

template <class Pair>
Pair CDockBar::Upright(const Pair& pair) const {
  const auto [first, second] = pair;
  return IsHorizontal() ? pair : Pair(second, first);
}

void CDockBar::Add(CControlBar& bar, std::optional<CRect> screen_place) {
  DropDeparted();
  auto row = rows_.end();
  bool joins_row = false;
  int offset = 0;
  if (screen_place) {
    offset = Upright(ScreenToClient(screen_place->TopLeft())).x;
    // The middle half of a row takes the bar in; nearer to its edges the bar starts a new one.
    int depth = Upright(ScreenToClient(screen_place->CenterPoint())).y;
    for (row = rows_.begin(); row != rows_.end(); ++row) {
      const int thickness = ThicknessOf(FootprintsOf(*row));
      if (depth < thickness * 3 / 4) {
        joins_row = depth >= thickness / 4;
        break;
      }
      depth -= thickness;
    }
  }
  if (!joins_row) row = rows_.emplace(row);

  for (Row& other : rows_) std::erase_if(other, [&](const Berth& berth) { return berth.bar == &bar; });
  row->insert(std::ranges::upper_bound(*row, offset, {}, &Berth::offset), {&bar, offset});
  if (::GetParent(bar.hwnd()) != hwnd()) SetParent(bar.hwnd(), hwnd());
}

void CDockBar::DropDeparted() {
  for (Row& row : rows_) {
    std::erase_if(row, [this](const Berth& berth) { return !berth.bar || berth.bar->GetParent() != this; });
  }
  std::erase_if(rows_, [](const Row& row) { return row.empty(); });
}

// Without the borders that it shares; nothing for a hidden bar.
CSize CDockBar::FootprintOf(const Berth& berth) const {
  if (!berth.bar->IsVisible()) return {};
  const CSize size = Upright(berth.bar->CalcFixedLayout(false, IsHorizontal()));
  return {size.cx - kBorderWidth, size.cy - kBorderWidth};
}

std::vector<CSize> CDockBar::FootprintsOf(const Row& row) const {
  std::vector<CSize> footprints;
  for (const Berth& berth : row) footprints.push_back(FootprintOf(berth));
  return footprints;
}

CDockBar::Footprints CDockBar::MeasureRows() const {
  Footprints rows;
  for (const Row& row : rows_) rows.push_back(FootprintsOf(row));
  return rows;
}

int CDockBar::ThicknessOf(const std::vector<CSize>& row) {
  int thickness = 0;
  for (const CSize footprint : row) thickness = std::max<int>(thickness, footprint.cy);
  return thickness;
}

CSize CDockBar::SizeFor(const Footprints& rows) const {
  int thickness = 0;
  for (const std::vector<CSize>& row : rows) thickness += ThicknessOf(row);
  return Upright(CSize(kAnyLength, thickness));
}

CSize CDockBar::CalcFixedLayout(bool, bool) {
  DropDeparted();
  return SizeFor(MeasureRows());
}

// Each bar is asked for its size once, though both the dock's size and the arrangement follow from it: a bar may have
// to ask the window manager.
CRect CDockBar::TakeRoom(CRect& room) {
  DropDeparted();
  const Footprints footprints = MeasureRows();
  const CRect place = TakeRoomOfSize(room, SizeFor(footprints));
  Arrange(Upright(place.Size()).cx, footprints);
  if (place.Size() == GetClientRect().Size()) return place;
  Invalidate();  // The border moves with the edge.
  for (const Row& row : rows_) {
    for (const Berth& berth : row) berth.bar->OnDockResized();
  }
  return place;
}

void CDockBar::Arrange(int length, const Footprints& footprints) {
  int top = side() & (CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT) ? -kBorderWidth : 0;
  for (size_t row_index = 0; row_index < rows_.size(); ++row_index) {
    const Row& row = rows_[row_index];
    const int thickness = ThicknessOf(footprints[row_index]);
    int free_from = 0;
    for (size_t index = 0; index < row.size(); ++index) {
      const Berth& berth = row[index];
      if (!berth.bar->IsVisible()) continue;
      const int footprint = footprints[row_index][index].cx;
      const int left = std::max(free_from, std::min(berth.offset, length - footprint));
      berth.bar->MoveWindow(CRect(Upright(CPoint(left - kBorderWidth, top)),
                                  Upright(CSize(footprint + kBorderWidth, thickness + kBorderWidth))));
      free_from = left + footprint;
    }
    top += thickness;
  }
}
