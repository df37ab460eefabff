#pragma once

#include "model/objects/field/field.h"
#include "model/objects/tables/table_piece.h"

// A field in a table. Its name and its place come from the table, and the table's lines are its frame.
class FCELL : public FFIELD, public TablePiece {
 public:
  ObjectType GetType() const override { return ObjectType::Cell; }
  bool Create(FTABLE* table, uint16_t column, uint16_t row);
  bool Init(uint8_t text_option, const BASICSHADE& fill, const BORDER& frame, const CHARFORMAT& format, FTABLE* table,
            uint16_t column, uint16_t row);
  // Takes the look and the data type. A table that is copied uses `CopyFrom`, which takes the rules and the list too.
  std::unique_ptr<FORMOBJ> Clone() const override;
  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;

  std::string GetName() const override;  // As in "Items.Price[3]".
  std::string GetScriptName() const override;
  BSTR GetTableName() const override;
  BSTR GetColumnName() const override;
  uint16_t GetRow() const override { return row(); }
  FFIELD* GetCellAbove() const override;
  FFIELD* GetCellBelow() const override;

  // Takes a copy of the values, or none.
  void SetListValues(const FIELDVALUES* values);
  using FFIELD::SetListValues;
  CRect GetDropButtonRect(const DRAWCONTEXT& context) const override;

  std::optional<BORDER> GetBorder() const override { return std::nullopt; }
  void SetBorder(const BORDER&) override {}
  bool RefreshCharFormat(const CHARFORMAT& format, ObjectView* view) override;
  bool CanHide() const override { return false; }
  bool IsEditIdle() const override { return false; }

  CRect GetBounds() const override;
  CRect GetLineRect(const DRAWCONTEXT& context) const override;
  CRect GetExtentRect(const DRAWCONTEXT& context) const override;
  CRect GetTrueRect(const DRAWCONTEXT& context) const override;
  HandleMask GetHandleMask() const override { return kCornerHandles; }
  bool SetCursor(ObjectView& view, UINT hit_test) const override;

  // `inner` is the cell's line rectangle, which the table works out for all cells at once.
  void DrawInTable(DRAWCONTEXT& context, const CRect& inner);

 protected:
  int GetFirstScriptEvent() const override { return 4; }
};
