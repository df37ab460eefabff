#include "model/pages/layout.h"

#include <algorithm>

#include "framework/base/int_exception.h"
#include "model/pages/paper.h"
#include "model/pages/printer_table.h"

namespace {

constexpr int kDefaultMargin = kTwipsPerInch / 2;

constexpr RecordTag kLayoutGroup = 'A';

// In a layout.
constexpr RecordTag kPrinterGroup = 'A';
constexpr RecordTag kGridGroup = 'B';
constexpr RecordTag kPaperRecord = 0x81;
constexpr RecordTag kDataOnlyRecord = 0x82;

// In a grid. The two reserved tags look like groups but stand alone.
constexpr RecordTag kFirstReservedTag = 70;
constexpr RecordTag kSecondReservedTag = 71;
constexpr RecordTag kOldGridRecord = 0x95;
constexpr RecordTag kGridRecord = 0x96;

}  // namespace

void FGRID::Write(RECORDARCHIVE& records, RecordTag tag) const {
  records.WriteGroup(tag, [&] {
    records.WriteRecord(kGridRecord, [&] {
      records.Write<uint16_t>(on);
      records.Write<uint16_t>(horizontal_spacing);
      records.Write<uint16_t>(vertical_spacing);
      for (const uint32_t value : reserved) records.Write<uint32_t>(value);
    });
  });
}

void FGRID::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag == kFirstReservedTag || tag == kSecondReservedTag) return true;
    if (tag != kGridRecord && tag != kOldGridRecord) return false;
    records.ReadLength();
    on = records.Read<uint16_t>();
    horizontal_spacing = records.Read<uint16_t>();
    vertical_spacing = records.Read<uint16_t>();
    if (tag == kGridRecord) {
      for (uint32_t& value : reserved) value = records.Read<uint32_t>();
    }
    return true;
  });
}

FLAYOUT::FLAYOUT() { SetPaper(*PAPER::GetSize(PAPER::kLetter), kDefaultMargin); }

FLAYOUT::FLAYOUT(const PRINTERTABLE& printers) : FLAYOUT() {
  printer_id_ = printers.GetIdByNames(printers.GetCurrentNames());
}

void FLAYOUT::SetPaper(CSize size, int margin) {
  size_ = size;
  printable_ = CRect(CPoint(), size).Inflated(-margin, -margin);
}

void FLAYOUT::Write(RECORDARCHIVE& records, RecordTag tag) const {
  records.WriteGroup(tag, [&] {
    GetPrinterTable().WriteRecord(records, kPrinterGroup, printer_id_);
    grid_.Write(records, kGridGroup);
    records.WriteRecord(kPaperRecord, [&] { WritePaper(records); });
    records.WriteValueRecord<uint8_t>(kDataOnlyRecord, data_only_);
  });
}

void FLAYOUT::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kPrinterGroup:
        printer_id_ = GetPrinterTable().ReadRecord(records, printer_id_);
        return true;
      case kGridGroup:
        grid_.Read(records);
        return true;
      case kPaperRecord:
        records.ReadLength();
        ReadPaper(records);
        return true;
      case kDataOnlyRecord:
        records.ReadLength();
        data_only_ = records.Read<uint8_t>();
        return true;
      default:
        return false;
    }
  });
}

void FLAYOUT::WritePaper(RECORDARCHIVE& records) const {
  records.Write<uint8_t>(reserved_flag_);
  records.Write<uint8_t>(orientation_);
  for (const LONG twips : {size_.cy, size_.cx, printable_.left, printable_.top, printable_.right, printable_.bottom}) {
    records.Write<int16_t>(twips);
  }
  records.Write<uint16_t>(reserved_word_);
}

void FLAYOUT::ReadPaper(RECORDARCHIVE& records) {
  reserved_flag_ = records.Read<uint8_t>();
  orientation_ = records.Read<uint8_t>();
  for (LONG* twips : {&size_.cy, &size_.cx, &printable_.left, &printable_.top, &printable_.right, &printable_.bottom}) {
    *twips = records.Read<int16_t>();
  }
  reserved_word_ = records.Read<uint16_t>();
}

FLAYLIST::FLAYLIST(const PRINTERTABLE& printers) { AppendLayout(FLAYOUT(printers)); }

FLAYOUT* FLAYLIST::GetAt(int position) const {
  return position > GetCount() ? nullptr : layouts_[std::max(position, 1) - 1].get();
}

FLAYOUT& FLAYLIST::AppendLayout(const FLAYOUT& layout) {
  return *layouts_.emplace_back(std::make_unique<FLAYOUT>(layout));
}

void FLAYLIST::RemoveLayout(const FLAYOUT& layout) {
  std::erase_if(layouts_, [&](const auto& candidate) { return candidate.get() == &layout; });
  if (layouts_.empty()) AppendLayout(FLAYOUT());
}

void FLAYLIST::Write(RECORDARCHIVE& records, RecordTag section) const {
  records.WriteGroup(section, [&] {
    for (const auto& layout : layouts_) layout->Write(records, kLayoutGroup);
  });
}

void FLAYLIST::Read(RECORDARCHIVE& records) {
  std::vector<std::unique_ptr<FLAYOUT>> stored;
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kLayoutGroup) return false;
    if (stored.size() == INT16_MAX) ThrowUnsupportedFormat();
    stored.emplace_back(std::make_unique<FLAYOUT>())->Read(records);
    return true;
  });
  layouts_ = std::move(stored);
  if (layouts_.empty()) AppendLayout(FLAYOUT());
}
