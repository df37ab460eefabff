#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "framework/base/geometry.h"
#include "framework/gdi/gdi_objects.h"
#include "model/attributes/figure.h"
#include "model/rules/rule_class.h"

class DRAWCONTEXT;
class FRAMEPIECE;
class RECORDARCHIVE;

// What fills the area of a form object. Rectangles are in page twips unless their name says otherwise.
class SHADE {
 public:
  virtual ~SHADE() = default;

  virtual void FillRect(DRAWCONTEXT& context, const CRect& rect, Figure figure = Figure::Box,
                        Force force = Force::No) const = 0;
  virtual void FillEllipse(DRAWCONTEXT& context, const CRect& device_rect) const = 0;
  virtual void FillRoundRect(DRAWCONTEXT& context, const CRect& rect, int rounding, Force force = Force::No) const = 0;

  virtual void Write(RECORDARCHIVE& records, uint8_t section_tag) const = 0;
  virtual void Read(RECORDARCHIVE& records) = 0;

  virtual void CopyFrom(const SHADE& source) = 0;
  void Assign(const SHADE& source) { CopyFrom(source); }

 protected:
  SHADE() = default;
  SHADE(const SHADE&) = default;
  SHADE& operator=(const SHADE&) = default;
};

// A fill in two colours and one of twenty patterns, or no fill at all. Pattern p up to 10 is a tint that shows the
// foreground on p tenths of the area; the others are lines, grids and bricks. A new shade is opaque white.
class BASICSHADE final : public SHADE {
 public:
  static constexpr int16_t kBackgroundOnly = 0;
  static constexpr int16_t kForegroundOnly = 10;

  BASICSHADE() = default;
  BASICSHADE(COLORREF foreground, COLORREF background, int16_t pattern)
      : foreground_(foreground), background_(background), pattern_(pattern) {}
  bool operator==(const BASICSHADE& other) const;

  COLORREF GetForeground() const { return foreground_; }
  void SetForeground(COLORREF colour) { foreground_ = colour; }
  COLORREF GetBackground() const { return background_; }
  void SetBackground(COLORREF colour) { background_ = colour; }
  int16_t GetPattern() const { return pattern_; }
  void SetPattern(int16_t pattern) { pattern_ = pattern; }
  bool IsTransparent() const { return transparent_ != 0; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  bool IsSpecialPattern() const { return pattern_ < kBackgroundOnly || pattern_ > kForegroundOnly; }

  void FillRect(DRAWCONTEXT& context, const CRect& rect, Figure figure = Figure::Box,
                Force force = Force::No) const override;
  void FillEllipse(DRAWCONTEXT& context, const CRect& device_rect) const override;
  void FillRoundRect(DRAWCONTEXT& context, const CRect& rect, int rounding, Force force = Force::No) const override;

  void Write(RECORDARCHIVE& records, uint8_t section_tag) const override;
  void Read(RECORDARCHIVE& records) override;
  void CopyFrom(const SHADE& source) override;

  bool CanPrintAsRules() const { return !IsTransparent() && !IsSpecialPattern(); }
  bool IsRuleHandled() const { return IsTransparent() || CanPrintAsRules(); }
  RuleClass GetRuleClass() const;
  uint16_t GetRulePercent() const;
  // The printer rules that fill `rect`. Null when transparent.
  std::unique_ptr<FRAMEPIECE> AddPieces(const CRect& rect, int rounding) const;

 private:
  bool IsLeftToRules(const DRAWCONTEXT& context, Force force) const;

  COLORREF foreground_ = RGB(0, 0, 0);
  COLORREF background_ = RGB(255, 255, 255);
  int16_t pattern_ = kBackgroundOnly;
  uint16_t transparent_ = 0;
};

// Makes the GDI shapes drawn during its life fill with `shade`, or not at all if that is null or transparent.
class ShadeBrushScope {
 public:
  ShadeBrushScope(HDC dc, const BASICSHADE* shade);

 private:
  SelectScope brush_;
  TextColorScope foreground_;
  BkColorScope background_;
};
