#include "model/drawing/solid_brush.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/leaks.h"

namespace {

constexpr COLORREF kFieldColour = RGB(255, 255, 224);  // In no palette.

COLORREF ColourOf(HBRUSH brush) {
  LOGBRUSH description{};
  return GetObject(brush, sizeof description, &description) == sizeof description ? description.lbColor : CLR_INVALID;
}

// Fields are painted in a few colours again and again, while a brush that is in use must outlive any number of others.
TEST(SolidBrush, KeepsRecentColoursAndNeverDropsOneInUse) {
  const int objects = CountGdiObjects();
  const SolidBrush held(kFieldColour);
  {
    const SolidBrush again(kFieldColour);
    EXPECT_EQ(static_cast<HBRUSH>(again), static_cast<HBRUSH>(held));
  }
  for (int red = 0; red < 40; ++red) {
    const SolidBrush other(RGB(red, 1, 2));
    EXPECT_EQ(ColourOf(other), RGB(red, 1, 2));
  }
  EXPECT_EQ(ColourOf(held), kFieldColour);

  std::vector<COLORREF> colours;
  for (int green = 0; green < 40; ++green) colours.push_back(RGB(3, green, 4));
  {
    std::vector<std::unique_ptr<SolidBrush>> all_in_use;
    for (const COLORREF colour : colours) all_in_use.push_back(std::make_unique<SolidBrush>(colour));
    for (size_t index = 0; index < colours.size(); ++index) EXPECT_EQ(ColourOf(*all_in_use[index]), colours[index]);
  }
  EXPECT_LE(CountGdiObjects(), objects + 16 + 16);  // The palette's brushes and the recent ones, nothing more.
}

}  // namespace
