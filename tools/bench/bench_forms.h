#pragma once

// What the forms of the benchmark are called, and the page that both the plug-in and plain GDI calls draw.

#include <string>

#include "framework/base/geometry.h"

constexpr char kEmptyForm[] = "empty.vlm";
constexpr char kTenPages[] = "10-pages.vlm";
constexpr char kHundredPages[] = "100-pages.vlm";
constexpr char kFullMemo[] = "memo.vlm";
constexpr char kShortChain[] = "chain-100.vlm";
constexpr char kLongChain[] = "chain-1000.vlm";

constexpr char kTypeface[] = "Arial";
constexpr int kPoints = 10;
constexpr COLORREF kFieldFill = RGB(255, 255, 224);
constexpr COLORREF kFieldFrame = RGB(64, 64, 128);
constexpr int kFieldsPerPage = 50;

// A field and its label. Rectangles are page twips.
struct Entry {
  std::string label;
  CRect label_rect;
  std::string value;
  CRect field_rect;
};

// Entries count from 0 and fill each page in two columns.
inline Entry MakeEntry(int index) {
  const int place = index % kFieldsPerPage;
  const CPoint corner(720 + place % 2 * 5520, 720 + place / 2 * 570);
  const std::string number = std::to_string(index + 1);
  return {.label = "Question " + number,
          .label_rect = {corner, CSize(1680, 360)},
          .value = "The answer to question " + number,
          .field_rect = {corner + CSize(1800, 0), CSize(3480, 360)}};
}
