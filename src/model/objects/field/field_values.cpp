#include "model/objects/field/field_values.h"

#include "framework/base/int_exception.h"
#include "model/system/locale.h"

namespace {

constexpr RecordTag kListRecord = 0x81;
constexpr RecordTag kValuesGroup = 1;
constexpr RecordTag kValueRecord = 0x82;

std::vector<std::string> ReadValuesGroup(RECORDARCHIVE& records) {
  std::vector<std::string> values;
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kValueRecord) return false;
    records.ReadLength();
    values.push_back(records.ReadCountedText());
    return true;
  });
  return values;
}

}  // namespace

void FIELDVALUES::WriteSection(RECORDARCHIVE& records, RecordTag tag) const {
  records.WriteGroup(tag, [&] { Write(records); });
}

void LISTBOXVALUES::FillListBox(HWND list_box) const {
  SendMessage(list_box, LB_RESETCONTENT, 0, 0);
  for (const std::string& value : values_) {
    SendMessage(list_box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetShownText(value).c_str()));
  }
}

void LISTBOXVALUES::Write(RECORDARCHIVE& records) const {
  records.WriteGroup(kKind, [&] {
    records.WriteRecord(kListRecord, [&] {
      records.Write<uint16_t>(list_only_);
      records.Write<uint16_t>(values_.size());
    });
    records.WriteGroup(kValuesGroup, [&] {
      for (const std::string& value : values_) {
        records.WriteRecord(kValueRecord, [&] { records.WriteCountedText(value); });
      }
    });
  });
}

void LISTBOXVALUES::Read(RECORDARCHIVE& records) {
  size_t count = 0;
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kListRecord:
        records.ReadLength();
        list_only_ = records.Read<uint16_t>() == 1;
        count = records.Read<uint16_t>();
        return true;
      case kValuesGroup:
        values_ = ReadValuesGroup(records);
        if (values_.size() != count) ThrowUnsupportedFormat();
        return true;
      default:
        return false;
    }
  });
}

std::string NumberDTListBoxVals::GetShownText(const std::string& value) const { return LocalizeNumberText(value); }
