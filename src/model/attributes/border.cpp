#include "model/attributes/border.h"

#include "model/attributes/attribute_tables.h"
#include "model/records/record_archive.h"

namespace {

constexpr RecordTag kLineRecord = 0x81;
constexpr RecordTag kRoundingRecord = 0x82;

constexpr uint16_t kWidestThinFrame = 75;
constexpr uint16_t kThinFrameRounding = 144;
constexpr uint16_t kThickFrameRounding = 250;

}  // namespace

BORDER& BORDER::operator=(const BORDER& other) {
  style_ = other.style_;
  width_ = other.width_;
  line_count_ = other.line_count_;
  colour_ = other.colour_;
  rounded_flag_ = other.rounded_flag_;
  SetRounded(other.rounding_ != 0);
  return *this;
}

LineStyle BORDER::SetStyle(LineStyle style) {
  const LineStyle previous = style_;
  if (style <= LineStyle::DashDotDot) style_ = style;
  return previous;
}

void BORDER::SetWidth(uint16_t twips) {
  width_ = twips;
  SetRounded(rounding_ != 0);
}

void BORDER::SetRounded(bool on) {
  const uint16_t suitable = width_ > kWidestThinFrame ? kThickFrameRounding : kThinFrameRounding;
  rounding_ = on ? suitable : 0;
}

void BORDER::Write(RECORDARCHIVE& records, uint8_t section_tag) const {
  if (StoreCompactly(*this)) return;
  records.WriteGroup(section_tag, [&] {
    records.WriteRecord(kLineRecord, [&] {
      records.Write<LineStyle>(style_);
      records.Write<uint16_t>(width_);
      records.Write<uint16_t>(line_count_);
      records.Write<COLORREF>(colour_);
    });
    WriteRounding(records);
  });
}

void BORDER::WriteRounding(RECORDARCHIVE& records) const {
  records.WriteRecord(kRoundingRecord, [&] {
    records.Write<uint16_t>(rounded_flag_);
    records.Write<uint16_t>(rounding_);
  });
}

void BORDER::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kLineRecord:
        records.ReadLength();
        style_ = records.Read<LineStyle>();
        SetWidth(records.Read<uint16_t>());
        line_count_ = records.Read<uint16_t>();
        colour_ = records.Read<COLORREF>();
        return true;
      case kRoundingRecord:
        ReadRounding(records);
        return true;
      default:
        return false;
    }
  });
}

void BORDER::ReadRounding(RECORDARCHIVE& records) {
  records.ReadLength();
  rounded_flag_ = records.Read<uint16_t>() == 1;
  rounding_ = records.Read<uint16_t>();
}
