#pragma once

#include <optional>
#include <vector>

#include "framework/bars/control_bar.h"

// One side of a frame, holding the bars that are docked there in rows. It is as thick as the visible ones need.
// Neighbours share a border, and the borders along the frame's edges lie outside. It goes with its window.
class CDockBar : public CControlBar {
 public:
  // Gives the frame a dock on each of those sides that has none.
  static void CreateDocks(CFrameWnd& frame, DWORD sides);

  // The frame's docks on those sides, in the order top, bottom, left, right.
  static std::vector<CDockBar*> GetDocks(const CFrameWnd& frame, DWORD sides);

  DWORD side() const { return GetBarStyle() & CBRS_ALIGN_ANY; }

  // Puts the bar as near to the place as it can be; without one, into a new last row.
  void Add(CControlBar& bar, std::optional<CRect> screen_place);

  CSize CalcFixedLayout(bool stretch, bool horizontal) override;
  CRect TakeRoom(CRect& room) override;

 protected:
  void PostNcDestroy() override { DeleteLater(); }

 private:
  struct Berth {
    Watched<CControlBar> bar;
    int offset;  // Along the row, where the user wants it.
  };
  using Row = std::vector<Berth>;
  using Footprints = std::vector<std::vector<CSize>>;  // Row by row, berth by berth.

  // Rows are worked out as if they ran horizontally. This turns a size or a point that way, and back.
  template <class Pair>
  Pair Upright(const Pair& pair) const;

  void DropDeparted();
  CSize FootprintOf(const Berth& berth) const;
  std::vector<CSize> FootprintsOf(const Row& row) const;
  Footprints MeasureRows() const;
  static int ThicknessOf(const std::vector<CSize>& row);
  CSize SizeFor(const Footprints& rows) const;
  void Arrange(int length, const Footprints& footprints);

  std::vector<Row> rows_;
};
