#include "filling/views/mouse_wheel.h"

#include <windows.h>

#include <cstdlib>
#include <optional>

#include "filling/views/base_view.h"

namespace {

constexpr UINT kDefaultLines = 3;

std::optional<int> wheel_scroll_lines;

int ReadWheelScrollLines() {
  UINT lines = kDefaultLines;
  if (SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) return static_cast<int>(lines);

  // Where the system knows no wheel, the mouse driver keeps the setting.
  const HWND driver = FindWindow("MouseZ", "Magellan MSWHEEL");
  const UINT message = driver ? RegisterWindowMessage("MSH_SCROLL_LINES_MSG") : 0;
  return static_cast<int>(message ? SendMessage(driver, message, 0, 0) : kDefaultLines);
}

}  // namespace

int GetWheelScrollLines() {
  if (!wheel_scroll_lines) wheel_scroll_lines = ReadWheelScrollLines();
  return *wheel_scroll_lines;
}

void ResetWheelScrollLines() { wheel_scroll_lines.reset(); }

int ScaleWheelDelta(int delta, int amount, int smallest) {
  const long long product = static_cast<long long>(delta) * amount;
  if (product == 0) return 0;
  const int scaled = static_cast<int>(product / WHEEL_DELTA);
  if (std::abs(scaled) >= smallest) return scaled;
  return product < 0 ? -smallest : smallest;
}
