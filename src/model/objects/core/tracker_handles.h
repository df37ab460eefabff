#pragma once

#include <windows.h>

#include "framework/base/geometry.h"

// What lies under a point of an object's tracker. It also names the cursor shown there.
enum class TrackerHit {
  Nothing = -1,
  TopLeft,
  TopRight,
  BottomRight,
  BottomLeft,
  Top,
  Right,
  Bottom,
  Left,
  Middle,
  Move,       // Only a cursor.
  Forbidden,  // Only a cursor.
};

inline constexpr TrackerHit kHandles[] = {TrackerHit::TopLeft,    TrackerHit::TopRight, TrackerHit::BottomRight,
                                          TrackerHit::BottomLeft, TrackerHit::Top,      TrackerHit::Right,
                                          TrackerHit::Bottom,     TrackerHit::Left};

// The handles that an object has, one bit for each.
using HandleMask = unsigned;
constexpr HandleMask MaskOf(TrackerHit handle) { return 1u << static_cast<int>(handle); }
inline constexpr HandleMask kFallingCornerHandles = MaskOf(TrackerHit::TopLeft) | MaskOf(TrackerHit::BottomRight);
inline constexpr HandleMask kRisingCornerHandles = MaskOf(TrackerHit::TopRight) | MaskOf(TrackerHit::BottomLeft);
inline constexpr HandleMask kCornerHandles = kFallingCornerHandles | kRisingCornerHandles;
inline constexpr HandleMask kTopAndBottomHandles = MaskOf(TrackerHit::Top) | MaskOf(TrackerHit::Bottom);
inline constexpr HandleMask kLeftAndRightHandles = MaskOf(TrackerHit::Left) | MaskOf(TrackerHit::Right);

inline constexpr int kHandleSize = 90;  // In twips.

// The square of a handle, which lies outside the tracked rectangle.
CRect PlaceHandle(const CRect& tracked, TrackerHit handle);

HCURSOR LoadTrackerCursor(TrackerHit hit);

// Twice the handle size that the user has set for objects that are active in place.
CSize GetSystemMinTrackSize();
