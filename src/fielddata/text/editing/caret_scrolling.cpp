#include "fielddata/text/editing/caret_scrolling.h"

#include <algorithm>

namespace {

constexpr int kSidewaysMargin = 360;
constexpr int kUprightMargin = 72;
constexpr int kDragMargin = 360;

// An edge of the box that is no further out of sight than this counts as seen.
constexpr int kEdgeTolerance = 20;

bool SeesEdge(int edge, int visible_edge, int pixel) { return edge - visible_edge <= std::max(kEdgeTolerance, pixel); }

int ScrollSideways(int x, CaretDirection direction, const CRect& visible, bool sees_right_edge) {
  if (direction == CaretDirection::Still || x < 0) return 0;
  if (x < visible.left) return x - visible.left - kSidewaysMargin;
  if (sees_right_edge) return 0;
  const int dx = x - visible.right + kSidewaysMargin;
  // Moving right, the view scrolls a little before the caret reaches the edge.
  const bool due = direction == CaretDirection::Right ? dx > 0 : x > visible.right;
  return due ? std::max(dx, kSidewaysMargin) : 0;
}

int ScrollUpright(const CRect& caret, const CRect& visible, bool sees_bottom_edge) {
  const bool above = std::max<int>(caret.top, 0) < visible.top;
  const bool below = caret.bottom > visible.bottom && !sees_bottom_edge;
  if (above && below) return caret.CenterPoint().y - visible.CenterPoint().y;
  if (above) return caret.top - visible.top - kUprightMargin;
  return below ? caret.bottom - visible.bottom + kUprightMargin : 0;
}

int ScrollToward(int position, int low, int high) {
  if (position < low) return position - low - kDragMargin;
  return position > high ? position - high + kDragMargin : 0;
}

}  // namespace

CSize ScrollForCaret(const CRect& caret, CaretDirection direction, CSize box, const CRect& visible, int pixel) {
  const int x = std::min<int>(caret.left, box.cx - pixel);
  return {ScrollSideways(x, direction, visible, SeesEdge(box.cx, visible.right, pixel)),
          ScrollUpright(caret, visible, SeesEdge(box.cy, visible.bottom, pixel))};
}

CSize ScrollForDrag(CPoint pointer, CSize box, const CRect& visible, int pixel) {
  // The pointer slips off a low field all the time. Following it where no text is hidden would carry the field away.
  const int dy = ScrollToward(pointer.y, visible.top, visible.bottom);
  const bool hides_text = dy < 0 ? visible.top > 0 : !SeesEdge(box.cy, visible.bottom, pixel);
  return {ScrollToward(pointer.x, visible.left, visible.right), hides_text ? dy : 0};
}
