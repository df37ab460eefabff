#pragma once

#include <windows.h>

#include <cstdint>

class RECORDARCHIVE;
class TYPEFACETABLE;

enum class UnderlineKind : uint8_t { None = 0, Mixed = 2, Words = 3, Single = 4, Double = 5 };

// How characters look. Any member may be "mixed": it then describes a selection that is not uniform, or tells a merge
// to leave that member alone. A new format is the default one: plain black, 12 points, the first typeface.
struct CHARFORMAT {
  static constexpr uint8_t kOff = 0;
  static constexpr uint8_t kOn = 1;
  static constexpr uint8_t kMixedFlag = 2;
  static constexpr COLORREF kAutomaticColour = 0xFFFFFFFF;
  static constexpr COLORREF kMixedColour = 0xFFFFFFFE;
  static constexpr uint16_t kMixedTypeface = 65534;
  static constexpr uint16_t kMixedSize = 65534;
  static constexpr uint16_t kDefaultSize = 240;

  static constexpr CHARFORMAT AllMixed() {
    return {kMixedFlag, kMixedFlag, kMixedFlag, UnderlineKind::Mixed, kMixedColour, kMixedTypeface, kMixedSize};
  }

  void SetDefault() { *this = {}; }
  void SetAllMixed() { *this = AllMixed(); }

  // Takes over every member of `source` that is not mixed.
  void MergeFrom(const CHARFORMAT& source);

  // The colour to paint with: automatic is black.
  COLORREF GetInk() const { return colour == kAutomaticColour ? RGB(0, 0, 0) : colour; }

  void Write(RECORDARCHIVE& records, uint8_t section_tag) const;
  // The stored typeface is an index into `file_typefaces`; it becomes one into the application's table.
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& file_typefaces);

  bool operator==(const CHARFORMAT&) const = default;

  uint8_t bold = kOff;
  uint8_t italic = kOff;
  uint8_t strike_out = kOff;
  UnderlineKind underline = UnderlineKind::None;
  COLORREF colour = RGB(0, 0, 0);
  uint16_t typeface = 0;         // Index into the application's typeface table.
  uint16_t size = kDefaultSize;  // Twips.
};
