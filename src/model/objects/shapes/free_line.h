/*
 * A line at any angle is kept as two end points beside the rectangle of its base class. Both
 * diagonals of a rectangle have the same bounds, so the points are what tells a rising line from a
 * falling one.
 */
#pragma once

#include "model/objects/core/framed_object.h"

// A line at any angle between two opposite corners of its rectangle, stroked by its frame.
class FLINE : public FramedObject {
 public:
  enum class Direction { Falling, Rising, Horizontal, Vertical };

  ObjectType GetType() const override { return ObjectType::FreeLine; }
  std::unique_ptr<FORMOBJ> Clone() const override;
  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;

  CPoint GetStart() const { return start_; }
  CPoint GetEnd() const { return end_; }
  void SetEndPoints(CPoint start, CPoint end);  // The rectangle follows.
  Direction ComputeDirection() const;

  // The bounds are answered as they are, without the stroke's width, so the context plays no part.
  CRect GetLineRect(const DRAWCONTEXT& /*context*/) const override { return GetBounds(); }
  CRect GetInvalidRect(const DRAWCONTEXT& context, bool with_handles) const override;
  bool HitTest(const DRAWCONTEXT& context, CPoint device_point) const override;

  bool Draw(DRAWCONTEXT& context) override;
  bool HasSimpleStyle() const override { return false; }
  bool FillsRect() const override { return false; }
  std::unique_ptr<FRAMEPIECE> AddFramePieces(const DRAWCONTEXT& context) const override;

  CSize GetMinTrackSize() const override { return {}; }
  HandleMask GetHandleMask() const override;
  void SetCursorForHandle(TrackerHit handle) const override;

 private:
  void FitEndPointsToRect();

  // A line from (0, 0) to (10, 5) and one from (0, 5) to (10, 0) share one rectangle and differ
  // only here.
  CPoint start_;
  CPoint end_;
  uint8_t line_kind_ = 3;  // Stored, and not used.
};
