#include "model/fonts/true_type_outlines.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// A glyph opens with its number of contours (negative for a composite glyph) and its bounds.
constexpr size_t kGlyphHeaderSize = 10;
constexpr size_t kBoundsAt = 2;
constexpr int16_t kCompositeContours = -1;
constexpr uint64_t kShortOffsetUnit = 2;

// The flags of a simple glyph's points.
constexpr uint8_t kXIsByte = 0x02;
constexpr uint8_t kYIsByte = 0x04;
constexpr uint8_t kRepeatFlag = 0x08;
constexpr uint8_t kXIsSameOrPositive = 0x10;
constexpr uint8_t kYIsSameOrPositive = 0x20;

// The flags of a composite glyph's parts.
constexpr uint16_t kArgumentsAreWords = 0x0001;
constexpr uint16_t kArgumentsAreOffsets = 0x0002;
constexpr uint16_t kHasScale = 0x0008;
constexpr uint16_t kMoreComponents = 0x0020;
constexpr uint16_t kHasXAndYScale = 0x0040;
constexpr uint16_t kHasTwoByTwo = 0x0080;
constexpr uint16_t kHasInstructions = 0x0100;
constexpr uint16_t kScaledOffsets = 0x0800;
constexpr double kFixedOne = 1 << 14;
// Scaled parts are rounded to whole units.
constexpr int kRoundingUnits = 1;

// Deeper nesting than any font needs; the font code follows the parts recursively.
constexpr int kDeepestComposite = 16;

// The bounds that a glyph states, which the font code sizes its pictures of the glyph by.
Bounds ReadBounds(const FontBytes& bytes, uint64_t at) {
  return {bytes.I16(at), bytes.I16(at + 2), bytes.I16(at + 4), bytes.I16(at + 6)};
}

bool Contains(const Bounds& outer, const Bounds& inner) {
  return inner.x_min <= inner.x_max && inner.y_min <= inner.y_max && inner.x_min >= outer.x_min &&
         inner.y_min >= outer.y_min && inner.x_max <= outer.x_max && inner.y_max <= outer.y_max;
}

// Reads the coordinates of one axis from `at` on: each is a byte with its sign in the flag, or 16 bits, or a repeat of
// the one before. Each must lie within `least` and `most`. Answers where the next axis begins.
uint64_t CheckCoordinates(const FontBytes& glyph, uint64_t at, const std::vector<uint8_t>& flags, uint8_t is_byte,
                          uint8_t is_same_or_positive, int least, int most) {
  int coordinate = 0;
  for (const uint8_t flag : flags) {
    if (flag & is_byte) {
      const int step = glyph.U8(at++);
      coordinate += flag & is_same_or_positive ? step : -step;
    } else if (!(flag & is_same_or_positive)) {
      coordinate += glyph.I16(at);
      at += 2;
    }
    Require(coordinate >= least && coordinate <= most);
  }
  return at;
}

void CheckSimpleGlyph(const FontBytes& glyph, int16_t contours, const Bounds& bounds) {
  uint64_t at = kGlyphHeaderSize;
  uint32_t points = 0;
  for (int16_t contour = 0; contour < contours; ++contour, at += 2) {
    const uint32_t last_point = glyph.U16(at);
    Require(contour == 0 || last_point >= points);  // Each contour ends after the one before.
    points = last_point + 1;
  }
  at += 2 + glyph.U16(at);  // The instructions.
  Require(glyph.Holds(at, 0));

  std::vector<uint8_t> flags;
  while (flags.size() < points) {
    const uint8_t flag = glyph.U8(at++);
    const uint32_t repeats = flag & kRepeatFlag ? 1 + glyph.U8(at++) : 1;
    Require(repeats <= points - flags.size());
    flags.insert(flags.end(), repeats, flag);
  }
  at = CheckCoordinates(glyph, at, flags, kXIsByte, kXIsSameOrPositive, bounds.x_min, bounds.x_max);
  CheckCoordinates(glyph, at, flags, kYIsByte, kYIsSameOrPositive, bounds.y_min, bounds.y_max);
}

// A component of a composite glyph, another glyph: scaled or turned by a matrix of 2.14 fixed-point numbers, stored in
// the order a, b, c, d, and moved, so that a point (x, y) of the component lands at (a x + c y + dx, b x + d y + dy).
struct Component {
  uint16_t glyph;
  int dx, dy;
  double a = 1, b = 0, c = 0, d = 1;
};

// Answers the components of the composite glyph. One placed by matching points rather than by an offset is refused,
// since where it lands cannot be told from the bounds.
std::vector<Component> CheckCompositeGlyph(const FontBytes& glyph, uint16_t glyph_count) {
  const auto fixed = [&](uint64_t at) { return glyph.I16(at) / kFixedOne; };
  std::vector<Component> components;
  uint64_t at = kGlyphHeaderSize;
  uint16_t flags = 0;
  do {
    flags = glyph.U16(at);
    Require((flags & kArgumentsAreOffsets) && !(flags & kScaledOffsets));
    Component component{glyph.U16(at + 2), 0, 0};
    Require(component.glyph < glyph_count);
    at += 4;
    if (flags & kArgumentsAreWords) {
      component.dx = glyph.I16(at), component.dy = glyph.I16(at + 2), at += 4;
    } else {
      component.dx = int8_t(glyph.U8(at)), component.dy = int8_t(glyph.U8(at + 1)), at += 2;
    }
    if (flags & kHasScale) {
      component.a = component.d = fixed(at), at += 2;
    } else if (flags & kHasXAndYScale) {
      component.a = fixed(at), component.d = fixed(at + 2), at += 4;
    } else if (flags & kHasTwoByTwo) {
      component.a = fixed(at), component.b = fixed(at + 2), component.c = fixed(at + 4), component.d = fixed(at + 6),
      at += 8;
    }
    components.push_back(component);
  } while (flags & kMoreComponents);
  if (flags & kHasInstructions) at += 2 + glyph.U16(at);
  Require(glyph.Holds(at, 0));
  return components;
}

// Where a component's bounds land in its composite glyph.
Bounds Place(const Bounds& bounds, const Component& component) {
  double x_min = INFINITY, y_min = INFINITY, x_max = -INFINITY, y_max = -INFINITY;
  for (const int x : {bounds.x_min, bounds.x_max}) {
    for (const int y : {bounds.y_min, bounds.y_max}) {
      const double placed_x = component.a * x + component.c * y + component.dx;
      const double placed_y = component.b * x + component.d * y + component.dy;
      x_min = std::min(x_min, placed_x), x_max = std::max(x_max, placed_x);
      y_min = std::min(y_min, placed_y), y_max = std::max(y_max, placed_y);
    }
  }
  return {int(std::floor(x_min)), int(std::floor(y_min)), int(std::ceil(x_max)), int(std::ceil(y_max))};
}

Bounds Widen(Bounds bounds, int by) {
  return {bounds.x_min - by, bounds.y_min - by, bounds.x_max + by, bounds.y_max + by};
}

// How deep each glyph's parts nest, worked out once per glyph; a glyph that is reached again while its own parts are
// being followed is part of itself.
class CompositeDepths {
 public:
  explicit CompositeDepths(const std::vector<std::vector<Component>>& parts)
      : parts_(parts), depths_(parts.size(), kUnknown) {}

  void Check() {
    for (size_t glyph = 0; glyph < parts_.size(); ++glyph) Require(DepthOf(glyph, 0) <= kDeepestComposite);
  }

 private:
  static constexpr int kUnknown = -1;
  static constexpr int kBeingFollowed = -2;

  // `level` is how deep the glyph lies in the one being checked; it bounds the recursion.
  int DepthOf(size_t glyph, int level) {
    Require(level <= kDeepestComposite && depths_[glyph] != kBeingFollowed);
    if (depths_[glyph] != kUnknown) return depths_[glyph];
    depths_[glyph] = kBeingFollowed;
    int depth = 0;
    for (const Component& component : parts_[glyph]) depth = std::max(depth, DepthOf(component.glyph, level + 1) + 1);
    return depths_[glyph] = depth;
  }

  const std::vector<std::vector<Component>>& parts_;
  std::vector<int> depths_;
};

}  // namespace

void CheckOutlines(const FontBytes& outlines, const FontBytes& index, bool long_offsets, uint16_t glyph_count,
                   const Bounds& font_bounds) {
  const auto offset = [&](uint32_t glyph) -> uint64_t {
    return long_offsets ? index.U32(uint64_t{glyph} * 4) : index.U16(uint64_t{glyph} * 2) * kShortOffsetUnit;
  };
  std::vector<std::vector<Component>> parts(glyph_count);
  std::vector<std::optional<Bounds>> bounds_of(glyph_count);
  uint64_t start = offset(0);
  for (uint32_t glyph = 0; glyph < glyph_count; ++glyph) {
    const uint64_t end = offset(glyph + 1);
    Require(start <= end);
    const FontBytes bytes = outlines.Part(start, end - start);
    start = end;
    if (bytes.size() == 0) continue;  // A glyph without outline, such as the space.
    const int16_t contours = bytes.I16(0);
    const Bounds bounds = ReadBounds(bytes, kBoundsAt);
    Require(Contains(font_bounds, bounds));
    bounds_of[glyph] = bounds;
    if (contours >= 0) {
      CheckSimpleGlyph(bytes, contours, bounds);
    } else {
      Require(contours == kCompositeContours);
      parts[glyph] = CheckCompositeGlyph(bytes, glyph_count);
    }
  }
  CompositeDepths(parts).Check();
  // Each component lies within the bounds of its composite glyph, and so, one by one, does every point.
  for (uint32_t glyph = 0; glyph < glyph_count; ++glyph) {
    for (const Component& component : parts[glyph]) {
      if (bounds_of[component.glyph])
        Require(Contains(Widen(*bounds_of[glyph], kRoundingUnits), Place(*bounds_of[component.glyph], component)));
    }
  }
}
