// The stored forms of a number field.

#include <algorithm>
#include <array>

#include "fielddata/types/numbers/number_type.h"

namespace {

constexpr RecordTag kPositiveMaskGroup = 3;
constexpr RecordTag kNegativeMaskGroup = 4;
constexpr RecordTag kZeroMaskGroup = 5;
constexpr RecordTag kValueRecord = 0x81;
constexpr RecordTag kOldConditionRecord = 0x82;
constexpr RecordTag kDefaultRecord = 0x83;
constexpr RecordTag kConditionRecord = 0x84;
// The two old tags are read but no longer written; WriteElements stores the same content under the
// newer ones.
constexpr RecordTag kOldMasksRecord = 0x86;

// More than can be typed; a few bytes of a damaged file could otherwise ask for patterns too long to be saved again.
constexpr int kMaxOldDecimals = 100;

// The raw value is a 32-bit flag for "no value" and the number.
constexpr std::string_view kRawPresent("\0\0\0\0", 4);
// The length is passed because the bytes hold zeros, at which a plain literal would end.
constexpr std::string_view kRawAbsent("\1\0\0\0", 4);
constexpr size_t kRawFlagSize = kRawPresent.size();

NUMBERFORMAT ReadMask(RECORDARCHIVE& records) {
  // Starts from the default mask, which stays in place if the group holds no mask record.
  NUMBERFORMAT mask;
  mask.Read(records);
  return mask;
}

void WriteMask(RECORDARCHIVE& records, RecordTag tag, const NUMBERFORMAT& mask) {
  records.WriteGroup(tag, [&] { mask.Write(records); });
}

// Before masks had colours of their own, they were all stored as black.
void AdoptFieldColour(NumberMasks& masks) {
  // A zero mask or one colour other than black shows that the colours were chosen, and then they
  // all stay.
  if (masks.zero || masks.positive.colour != RGB(0, 0, 0) || masks.negative.colour != RGB(0, 0, 0)) return;
  masks.positive.colour = masks.negative.colour = NUMBERFORMAT::kFieldColour;
}

std::string GetCurrencySymbol() {
  std::array<char, 19> symbol{};
  // A symbol longer than 18 characters is cut, as the buffer needs room for the final zero.
  GetProfileString("Intl", "sCurrency", "$", symbol.data(), symbol.size());
  return symbol.data();
}

}  // namespace

void NUMBERDATATYPE::SetLegacyMasks(int decimals, bool currency) {
  std::string pattern = currency ? GetCurrencySymbol() + '0' : "0";
  // With 2 decimals and "$" the pattern is "$0.00", and "-$0.00" for negative numbers.
  if (decimals > 0) pattern += '.' + std::string(std::min(decimals, kMaxOldDecimals), '0');
  masks_.negative.pattern = '-' + pattern;
  // Moves the pattern away, so the negative mask has to be built before.
  masks_.positive.pattern = std::move(pattern);
  // An empty pattern has no elements, so 0 is drawn as nothing.
  if (masks_.zero) masks_.zero->pattern.clear();
}

void NUMBERDATATYPE::WriteElements(RECORDARCHIVE& records) const {
  WriteMask(records, kPositiveMaskGroup, masks_.positive);
  WriteMask(records, kNegativeMaskGroup, masks_.negative);
  if (masks_.zero) WriteMask(records, kZeroMaskGroup, *masks_.zero);
  // A missing record is how "no value" is stored. ReadElement does not clear the value, so it
  // counts on a field that starts without one.
  if (value_) records.WriteValueRecord<double>(kValueRecord, *value_);
  records.WriteRecord(kConditionRecord, [&] {
    condition_.Write(records);
    records.Write<int16_t>(decimal_places_);
  });
  // The auto-increment flag shares the default's record and is not saved without a default.
  if (!default_) return;
  records.WriteRecord(kDefaultRecord, [&] {
    records.Write<double>(*default_);
    records.Write<uint8_t>(auto_increment_);
  });
}

bool NUMBERDATATYPE::ReadElement(RECORDARCHIVE& records, RecordTag tag) {
  switch (tag) {
    case kPositiveMaskGroup:
      masks_.positive = ReadMask(records);
      return true;
    case kNegativeMaskGroup:
      masks_.negative = ReadMask(records);
      return true;
    case kZeroMaskGroup:
      masks_.zero = ReadMask(records);
      return true;
    case kValueRecord:
      records.ReadLength();
      value_ = records.Read<double>();
      return true;
    case kOldConditionRecord:
      // Works on the masks read so far, so their groups must come before this record.
      AdoptFieldColour(masks_);
      [[fallthrough]];
    case kConditionRecord:
      records.ReadLength();
      condition_.Read(records);
      decimal_places_ = records.Read<int16_t>();
      return true;
    case kDefaultRecord:
      records.ReadLength();
      default_ = records.Read<double>();
      auto_increment_ = records.Read<uint8_t>() != 0;
      return true;
    case kOldMasksRecord: {
      records.ReadLength();
      // Read into a variable first: the order in which a call's arguments are evaluated is not
      // fixed, and the two reads must follow the stored order.
      const int decimals = records.Read<int16_t>();
      SetLegacyMasks(decimals, records.Read<uint16_t>() == 1);
      return true;
    }
    default:
      return false;
  }
}

void NUMBERDATATYPE::TakeValueData(FieldType type, std::string_view data) {
  const std::optional<double> number = UnpackDouble(data);
  // Empty data clears the value, while other data that does not unpack leaves it alone.
  if (type == FieldType::Number && (number || data.empty())) value_ = number;
}

std::string NUMBERDATATYPE::GetRawBytes() const {
  // Without a value a 0 fills the number's place, so the length is the same in both cases.
  return std::string(value_ ? kRawPresent : kRawAbsent) + PackDouble(value_.value_or(0));
}

void NUMBERDATATYPE::TakeRawBytes(std::string_view bytes) {
  // Any flag but the "present" one means no value. The prefix test also ensures that there are
  // enough bytes for substr.
  value_ = bytes.starts_with(kRawPresent) ? UnpackDouble(bytes.substr(kRawFlagSize)) : std::nullopt;
}

// With room for the flag alone, only the flag is handed out and nothing changes.
size_t NUMBERDATATYPE::TakeRawValue(std::span<char> buffer) {
  // Buffers too small for the flag or large enough for everything take the general path; those of
  // a size between get the flag alone.
  if (buffer.size() < kRawFlagSize || buffer.size() >= GetRawSize()) return DATATYPE::TakeRawValue(buffer);
  return GetRawBytes().copy(buffer.data(), kRawFlagSize);
}

size_t NUMBERDATATYPE::SetRawValue(std::string_view bytes) {
  // A write of a size between the flag and the whole is answered as the flag's size, and the
  // number stays as it is.
  return bytes.size() < kRawFlagSize || bytes.size() >= GetRawSize() ? DATATYPE::SetRawValue(bytes) : kRawFlagSize;
}
