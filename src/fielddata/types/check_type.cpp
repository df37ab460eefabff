/*
 * Copies, compares and stores a check box: its state and the definition of its look, label and
 * default. WriteElements puts these into three tagged records, which ReadElement takes back one at
 * a time, so both must keep the same fields, widths and order. TakeValueData takes the state
 * alone, from a packed number.
 */
#include "fielddata/types/check_type.h"

#include <cmath>

#include "framework/windows/window.h"

namespace {

constexpr RecordTag kBoxRecord = 0x81;
constexpr RecordTag kLabelRecord = 0x82;
constexpr RecordTag kDefaultRecord = 0x83;

}  // namespace

CHECK_DATATYPE::CHECK_DATATYPE() = default;
// Defined here, where CWnd is complete, as check_window_ needs for deleting it.
CHECK_DATATYPE::~CHECK_DATATYPE() = default;

std::unique_ptr<DATATYPE> CHECK_DATATYPE::Clone() const {
  auto copy = std::make_unique<CHECK_DATATYPE>();
  copy->definition_ = definition_;
  copy->checked_ = checked_;
  return copy;
}

int CHECK_DATATYPE::CompareValue(const DATATYPE& other) const {
  const auto* box = dynamic_cast<const CHECK_DATATYPE*>(&other);
  // Checked sorts after unchecked, as 1 - 0 is positive; a value of another type compares as
  // equal.
  return box ? checked_ - box->checked_ : 0;
}

void CHECK_DATATYPE::WriteElements(RECORDARCHIVE& records) const {
  records.WriteRecord(kBoxRecord, [&] {
    records.Write<uint16_t>(checked_);
    records.Write<CheckStyle>(definition_.style);
    records.Write<uint16_t>(definition_.box_on_right);
    records.Write<uint16_t>(definition_.exclusive);
  });
  records.WriteRecord(kLabelRecord, [&] { records.WriteCountedText(definition_.label + '\0'); });
  records.WriteValueRecord<uint8_t>(kDefaultRecord, definition_.default_checked);
}

bool CHECK_DATATYPE::ReadElement(RECORDARCHIVE& records, RecordTag tag) {
  switch (tag) {
    case kBoxRecord:
      records.ReadLength();
      checked_ = records.Read<uint16_t>() == 1;
      definition_.style = records.Read<CheckStyle>();
      definition_.box_on_right = records.Read<uint16_t>() == 1;
      definition_.exclusive = records.Read<uint16_t>() == 1;
      return true;
    case kLabelRecord:
      records.ReadLength();
      definition_.label = records.ReadCountedText();
      return true;
    case kDefaultRecord:
      records.ReadLength();
      definition_.default_checked = records.Read<uint8_t>() != 0;
      return true;
    default:
      // Nothing has been read, not even the length, so the caller can still deal with the record.
      return false;
  }
}

// Only the whole part of the stored number counts.
void CHECK_DATATYPE::TakeValueData(FieldType type, std::string_view data) {
  const std::optional<double> state = UnpackDouble(data);
  // 0.9 clears the box and -1.5 checks it; another type, or data that yields no number, changes
  // nothing.
  if (type == FieldType::Check && state) checked_ = std::fabs(*state) >= 1;
}
