// A field's record in the form file, and its value in a data file.

#include <algorithm>

#include "fielddata/types/data_type.h"
#include "model/objects/field/field.h"
#include "model/objects/field/field_values.h"

namespace {

constexpr RecordTag kDataTypeSection = 6;
constexpr RecordTag kListSection = 7;
constexpr RecordTag kOldTypeRecord = 0x81;
constexpr RecordTag kIdRecord = 0x82;
constexpr RecordTag kListBottomRecord = 0x83;
constexpr RecordTag kHelpRecord = 0x84;
constexpr RecordTag kTextOptionRecord = 0x85;
constexpr RecordTag kLineHeightRecord = 0x86;
constexpr RecordTag kFlagsRecord = 0x87;

// Codes 4 and 7 are kinds of text that are no longer told apart.
constexpr RecordTag kLastStreamCode = 7;
constexpr int64_t kMaxListHeight = 1 << 24;

// The type of a field as it was stored before there were definitions.
enum class OldType : uint16_t { Text = 1, Number = 2, Date = 3 };

FieldType TypeOf(OldType type) {
  return type == OldType::Number ? FieldType::Number : type == OldType::Date ? FieldType::Date : FieldType::Text;
}

FieldType TypeOf(StreamCode code) {
  switch (code) {
    case StreamCode::Number:
      return FieldType::Number;
    case StreamCode::Date:
      return FieldType::Date;
    case StreamCode::Check:
      return FieldType::Check;
    case StreamCode::Memo:
      return FieldType::Memo;
    default:
      return FieldType::Text;
  }
}

}  // namespace

void FFIELD::Write(RECORDARCHIVE& records, RecordTag tag) {
  records.WriteGroup(tag, [&] {
    WriteSharedSections(records);
    format_.Write(records, kCharFormatSection);
    records.WriteGroup(kDataTypeSection, [&] {
      if (data_type_) data_type_->WriteDefinition(records);
    });
    if (list_values_) list_values_->WriteSection(records, kListSection);
    records.WriteRecord(kOldTypeRecord, [&] {
      records.Write<uint16_t>(0);
      records.Write<OldType>(OldType::Text);
    });
    records.WriteValueRecord<uint16_t>(kIdRecord, id_);
    records.WriteValueRecord<int32_t>(kListBottomRecord, int64_t{FORMOBJ::GetRect().bottom} + list_height_);
    if (!help_text_.empty()) records.WriteRecord(kHelpRecord, [&] { records.WriteCountedText(help_text_); });
    records.WriteValueRecord<uint8_t>(kTextOptionRecord, text_option_);
    records.WriteValueRecord<uint16_t>(kLineHeightRecord, line_height_);
    records.WriteRecord(kFlagsRecord, [&] {
      records.Write<uint8_t>(no_input_);
      records.Write<uint8_t>(required_);
      records.Write<uint8_t>(spare_flag_);
    });
  });
}

void FFIELD::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  id_ = kNoId;
  data_type_.reset();  // The old type record counts only for a field that has no type yet.
  records.ReadGroup([&](RecordTag tag) { return ReadElement(records, tag, typefaces); });
  if (!data_type_) CreateDataType(FieldType::Text);
}

bool FFIELD::ReadElement(RECORDARCHIVE& records, RecordTag tag, const TYPEFACETABLE& typefaces) {
  if (tag >= kOldTypeRecord && tag <= kFlagsRecord) records.ReadLength();
  switch (tag) {
    case kCharFormatSection:
      format_.Read(records, typefaces);
      return true;
    case kDataTypeSection:
      ReadDataType(records);
      return true;
    case kListSection:
      ReadListValues(records);
      return true;
    case kOldTypeRecord:
      records.Skip(sizeof(uint16_t));
      if (const auto type = records.Read<OldType>(); !data_type_) CreateDataType(TypeOf(type));
      return true;
    case kIdRecord:
      id_ = records.Read<uint16_t>();
      return true;
    case kListBottomRecord: {
      const int64_t bottom = records.Read<int32_t>();
      list_height_ = static_cast<int>(std::clamp(bottom - FORMOBJ::GetRect().bottom, -kMaxListHeight, kMaxListHeight));
      return true;
    }
    case kHelpRecord:
      help_text_ = records.ReadCountedText();
      return true;
    case kTextOptionRecord:
      text_option_ = records.Read<uint8_t>();
      return true;
    case kLineHeightRecord:
      line_height_ = records.Read<uint16_t>();
      return true;
    case kFlagsRecord:
      no_input_ = records.Read<uint8_t>();
      required_ = records.Read<uint8_t>();
      spare_flag_ = records.Read<uint8_t>();
      return true;
    default:
      return ReadSharedSection(records, tag, typefaces);
  }
}

void FFIELD::ReadDataType(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag == 0 || tag > kLastStreamCode) return false;
    CreateDataType(TypeOf(static_cast<StreamCode>(tag))).ReadDefinition(records);
    return true;
  });
}

void FFIELD::ReadListValues(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != LISTBOXVALUES::kKind) return false;
    const bool of_numbers = data_type_ && data_type_->GetTypeCode() == FieldType::Number;
    list_values_ = of_numbers ? std::make_unique<NumberDTListBoxVals>() : std::make_unique<LISTBOXVALUES>();
    list_values_->Read(records);
    return true;
  });
}

void FFIELD::WriteValue(CArchive& archive, ValueKey key) {
  if (key == ValueKey::Name) {
    const std::string name = GetName();
    archive.Write<uint16_t>(name.size());
    archive.WriteBytes(name.c_str(), name.size() + 1);
  } else {
    archive.Write<uint16_t>(id_);
  }
  if (!data_type_) return DATATYPE().WriteValue(archive);
  data_type_->WriteValue(archive);
  data_type_->SetDirty(false);
}

bool FFIELD::ReadValue(CArchive& archive, bool mark_changed) {
  if (!data_type_) return DATATYPE().ReadValue(archive);
  if (!data_type_->ReadValue(archive)) return false;
  if (mark_changed) {
    data_type_->SetDirty(true);
    up_to_date_ = true;
  }
  return true;
}
