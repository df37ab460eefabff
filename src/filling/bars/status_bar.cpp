#include "filling/bars/status_bar.h"

#include <algorithm>

#include "resources/command_ids.h"

void QLStatusBar::SetIndicators() {
  static constexpr UINT kPanes[] = {0, ID_INDICATOR_PAGE, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
  CStatusBar::SetIndicators(kPanes);
}

int QLStatusBar::IndexOfIndicator(UINT id) const { return std::max(CommandToIndex(id), 0); }
