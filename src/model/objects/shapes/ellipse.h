/*
 * Declares the filled object whose outline is a curve, overriding what would otherwise go by the
 * rectangle, such as drawing, hits and frame pieces.
 */
#pragma once

#include "model/objects/core/framed_object.h"

// An ellipse. Its frame is always solid.
class FELLIPSE : public FilledObject {
 public:
  ObjectType GetType() const override { return ObjectType::Ellipse; }
  std::unique_ptr<FORMOBJ> Clone() const override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;
  void SetBorder(const BORDER& frame) override;

  bool Draw(DRAWCONTEXT& context) override;
  bool HasSimpleStyle() const override { return false; }
  // The corners of the rectangle lie outside the curve, whatever the fill.
  bool FillsRect() const override { return false; }
  std::unique_ptr<FRAMEPIECE> AddFramePieces(const DRAWCONTEXT& context) const override;

  bool HitTest(const DRAWCONTEXT& context, CPoint device_point) const override;
  CSize GetMinTrackSize() const override { return GetSystemMinTrackSize(); }
  bool SetCursor(ObjectView& view, UINT hit_test) const override;

 private:
  // `Draw` hands over to this and does nothing else when the output kind is `Presentation`.
  void DrawPresentation(DRAWCONTEXT& context) const;
};
