#include "model/pages/page_list.h"

#include "framework/base/int_exception.h"

namespace {

constexpr RecordTag kPageGroup = 0x0F;
constexpr RecordTag kPageRecord = 0x81;

}  // namespace

void FPAGE::Write(RECORDARCHIVE& records, RecordTag tag) const {
  records.WriteGroup(tag, [&] {
    records.WriteRecord(kPageRecord, [&] {
      records.Write<uint16_t>(number);
      records.Write<uint16_t>(layout);
    });
  });
}

void FPAGE::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kPageRecord) return false;
    records.ReadLength();
    number = records.Read<uint16_t>();
    layout = records.Read<uint16_t>();
    return true;
  });
}

uint16_t FPAGELIST::GetLayoutOfPage(int page) const {
  if (pages_.empty() || page < 1) return 1;
  return page > GetCount() ? 0 : pages_[page - 1].layout;
}

void FPAGELIST::SetLayoutOfPage(int page, uint16_t layout) { pages_.at(page - 1).layout = layout; }

void FPAGELIST::AppendPage(FPAGE page) {
  page.number = GetCount() + 1;
  pages_.push_back(page);
}

void FPAGELIST::RemovePage(int page) {
  std::erase_if(pages_, [page](const FPAGE& candidate) { return candidate.number == page; });
  ShiftNumbers(page, -1);
}

void FPAGELIST::ShiftNumbers(int after, int delta) {
  for (FPAGE& page : pages_) {
    if (page.number > after) page.number += delta;
  }
}

void FPAGELIST::Write(RECORDARCHIVE& records, RecordTag section) const {
  records.WriteGroup(section, [&] {
    for (const FPAGE& page : pages_) page.Write(records, kPageGroup);
  });
}

void FPAGELIST::Read(RECORDARCHIVE& records) {
  pages_.clear();
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kPageGroup) return false;
    if (GetCount() == INT16_MAX) ThrowUnsupportedFormat();
    FPAGE page;
    page.Read(records);
    AppendPage(page);
    return true;
  });
}
