#pragma once

#include "model/objects/shapes/straight_line.h"
#include "model/objects/tables/table_piece.h"

// A line of a table, on one column or row boundary or along the outer side of a header band.
class FBDRY : public FORTHLINE, public TablePiece {
 public:
  ObjectType GetType() const override { return ObjectType::GridLine; }
  void Create(FTABLE* table, uint16_t column, uint16_t row);
  bool Init(const BORDER& frame, FTABLE* table, uint16_t column, uint16_t row);
  std::unique_ptr<FORMOBJ> Clone() const override;
  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;

  CRect GetLineSpan(const DRAWCONTEXT& context) const override;

  // The edges of the band that the line's stroke covers.
  int GetLineLeft(const DRAWCONTEXT& context) const { return GetBand(context).left; }
  int GetLineTop(const DRAWCONTEXT& context) const { return GetBand(context).top; }
  int GetLineRight(const DRAWCONTEXT& context) const { return GetBand(context).right; }
  int GetLineBottom(const DRAWCONTEXT& context) const { return GetBand(context).bottom; }

  TrackerHit HitTestTracker(const DRAWCONTEXT& context, CPoint point) const override;
  void SetCursorForHandle(TrackerHit handle) const override;

 private:
  CRect GetBand(const DRAWCONTEXT& context) const;
};
