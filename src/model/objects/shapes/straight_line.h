/*
 * Declares a line whose rectangle is its segment, with no separate end points. `GetLineSpan` is
 * the one place to override when the drawn segment differs from the bounds.
 */
#pragma once

#include "model/objects/core/framed_object.h"

// A horizontal or vertical line along its rectangle, stroked by its frame.
class FORTHLINE : public FramedObject {
 public:
  ObjectType GetType() const override { return ObjectType::StraightLine; }
  std::unique_ptr<FORMOBJ> Clone() const override;
  void CopyFrom(const FORTHLINE& source);
  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;

  // The segment that is drawn.
  virtual CRect GetLineSpan(const DRAWCONTEXT& /*context*/) const { return GetBounds(); }
  CRect GetLineRect(const DRAWCONTEXT& context) const override;
  CRect GetInvalidRect(const DRAWCONTEXT& context, bool with_handles) const override;
  bool HitTest(const DRAWCONTEXT& context, CPoint device_point) const override;
  bool Draw(DRAWCONTEXT& context) override;

  // No least size, because a line's rectangle may have no height or no width.
  CSize GetMinTrackSize() const override { return {}; }
  HandleMask GetHandleMask() const override;
};

// A span as high as it is wide, an empty one included, counts as horizontal.
constexpr bool IsVerticalSpan(const CRect& span) { return span.Height() > span.Width(); }
