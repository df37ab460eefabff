#pragma once

#include "model/objects/tables/table_piece.h"
#include "model/objects/text_object.h"

// The label of a table's column or row: a text with a fill, framed by the table's lines.
class FHEADER : public FTEXTOBJ, public TablePiece {
 public:
  ObjectType GetType() const override { return ObjectType::Header; }
  // Both leave the header with one blank as its text.
  void Create(const BASICSHADE& fill, const CHARFORMAT& format, uint8_t alignment, FTABLE* table, uint16_t column,
              uint16_t row);
  void CreateBlank(FTABLE* table, uint16_t column, uint16_t row);
  std::unique_ptr<FORMOBJ> Clone() const override;
  void CopyFrom(const FHEADER& source);
  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;
  void ApplyAttributeIndices() override;

  std::optional<BASICSHADE> GetShade() const override;
  void SetShade(const BASICSHADE& fill) override;

  CRect GetBounds() const override;
  CRect GetLineRect(const DRAWCONTEXT& context) const override;
  CRect GetExtentRect(const DRAWCONTEXT& context) const override { return GetLineRect(context); }
  bool Draw(DRAWCONTEXT& context) override;

  bool IsEditIdle() const override { return false; }
  HandleMask GetHandleMask() const override { return kCornerHandles; }
  TrackerHit HitTestTracker(const DRAWCONTEXT& context, CPoint point) const override;
  bool SetCursor(ObjectView& view, UINT hit_test) const override;

 private:
  BASICSHADE fill_;
  std::optional<ATTRINDEX> own_indices_;  // Beside those of the text, while a compact file is being read.
};
