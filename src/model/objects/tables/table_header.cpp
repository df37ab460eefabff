#include "model/objects/tables/table_header.h"

#include "model/drawing/draw_context.h"
#include "model/objects/tables/table.h"

void FHEADER::Create(const BASICSHADE& fill, const CHARFORMAT& format, uint8_t alignment, FTABLE* table,
                     uint16_t column, uint16_t row) {
  CreateBlank(table, column, row);
  Init(format, alignment);
  fill_ = fill;
}

void FHEADER::CreateBlank(FTABLE* table, uint16_t column, uint16_t row) {
  fill_ = BASICSHADE();
  SetPosition(table, column, row);
  SetText(" ");
}

std::unique_ptr<FORMOBJ> FHEADER::Clone() const {
  auto copy = std::make_unique<FHEADER>();
  copy->Create(fill_, GetCharFormat().value(), GetTextOption().value(), table(), column(), row());
  copy->SetText(GetText());
  copy->CopyBaseAttributes(*this);
  return copy;
}

void FHEADER::CopyFrom(const FHEADER& source) {
  FTEXTOBJ::CopyFrom(source);
  fill_ = source.fill_;
}

void FHEADER::Write(RECORDARCHIVE& records, RecordTag tag) {
  records.WriteGroup(tag, [&] {
    FTEXTOBJ::Write(records, TagOf(ObjectType::Text));
    fill_.Write(records, kShadeSection);
  });
}

void FHEADER::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case TagOf(ObjectType::Text):
        FTEXTOBJ::Read(records, typefaces);
        return true;
      case kShadeSection:
        fill_.Read(records);
        return true;
      case kAttributeIndexSection:
        own_indices_.emplace().Read(records);
        return true;
      default:
        return false;
    }
  });
}

void FHEADER::ApplyAttributeIndices() {
  FTEXTOBJ::ApplyAttributeIndices();
  if (own_indices_) ApplyIndices(*std::exchange(own_indices_, std::nullopt));
}

std::optional<BASICSHADE> FHEADER::GetShade() const {
  const FORMOBJ* style = GetStyleSource();
  return style ? style->GetShade() : fill_;
}

void FHEADER::SetShade(const BASICSHADE& fill) {
  DetachStyleSource();
  fill_ = fill;
}

CRect FHEADER::GetBounds() const { return table() ? table()->GetHeaderRect(*this) : FTEXTOBJ::GetBounds(); }

CRect FHEADER::GetLineRect(const DRAWCONTEXT& context) const {
  return table() ? table()->GetHeaderInnerRect(context, *this) : GetBounds();
}

bool FHEADER::Draw(DRAWCONTEXT& context) {
  if (!context.IsVisible(GetRotatedBounds())) return false;
  if (const auto fill = GetShade()) fill->FillRect(context, GetLineRect(context));
  DrawText(context);
  return true;
}

TrackerHit FHEADER::HitTestTracker(const DRAWCONTEXT& context, CPoint point) const {
  return FTEXTOBJ::HitTestTracker(context, point) == TrackerHit::Middle ? TrackerHit::Middle : TrackerHit::Nothing;
}

bool FHEADER::SetCursor(ObjectView& view, UINT hit_test) const { return SetArrowCursor(view, hit_test); }
