/*
 * Creates the data types and carries out the parts of their work that do not depend on the kind of
 * value: change tracking, CSV output, stored forms and raw bytes. The public methods fix the
 * sequence of steps and call virtual methods such as `WriteElements`, `TakeValueData` and
 * `EmptyValue` for the part that differs by type. The dirty flag, the error marker and the
 * withheld flag are kept here, so derived classes report changes through the `Mark` methods.
 */
#include "fielddata/types/data_type.h"

#include <algorithm>
#include <cstring>

#include "fielddata/editing/value_editor.h"
#include "fielddata/types/check_type.h"
#include "fielddata/types/dates/date_type.h"
#include "fielddata/types/numbers/number_type.h"
#include "fielddata/types/text_type.h"
#include "framework/base/exception.h"

namespace {

std::unique_ptr<DATATYPE> Construct(FieldType type) {
  switch (type) {
    case FieldType::Memo:
      return std::make_unique<MEMODATATYPE>();
    case FieldType::Number:
      return std::make_unique<NUMBERDATATYPE>();
    case FieldType::Check:
      return std::make_unique<CHECK_DATATYPE>();
    case FieldType::Date:
      return std::make_unique<DATEDATATYPE>();
    default:
      return std::make_unique<TEXTDATATYPE>();
  }
}

}  // namespace

std::unique_ptr<DATATYPE> DATATYPE::Create(FieldType type) {
  std::unique_ptr<DATATYPE> data_type = Construct(type);
  // This waits until the object is complete, since a virtual call from the base constructor would
  // not reach the derived class.
  data_type->InitDefaults();
  return data_type;
}

DATATYPE::DATATYPE() = default;
// Only the `CObject` base is copied. The members start from their initialisers, so a copy has no
// editor, no column limits and no flags set.
DATATYPE::DATATYPE(const DATATYPE& source) : CObject(source) {}
DATATYPE::~DATATYPE() = default;

void DATATYPE::ClearValue() {
  EmptyValue();
  error_marker_ = 0;
  dirty_ = false;
}

// Unlike `ClearValue`, this does not reset the dirty flag.
void DATATYPE::ResetToDefault(uint32_t counter) {
  TakeDefault(counter);
  error_marker_ = 0;
}

void DATATYPE::MarkTyped() {
  MarkChanged();
  error_marker_ = 0;
}

void DATATYPE::MarkCalculated(bool value_changed, UINT error_marker) {
  // The old marker has to be compared before it is overwritten. A marker that appears, changes or
  // goes away counts as a change even when the value stays the same.
  if (value_changed || error_marker != error_marker_) MarkChanged();
  error_marker_ = error_marker;
}

void DATATYPE::SetColumnLimits(SqlType type, uint32_t size, int16_t decimal_places) {
  limits_.SetFromSqlType(type, size, decimal_places);
}

void DATATYPE::WriteCsvValue(CArchive& archive) const {
  if (IsExportable()) WriteCsvText(archive, GetExportText());
}

// A line feed becomes a backslash and an n, while quotes and backslashes get a backslash in front:
// `a"b` is written as `"a\"b"`. Other characters, carriage returns included, pass unchanged.
void DATATYPE::WriteCsvText(CArchive& archive, std::string_view text) {
  archive.Write<char>('"');
  for (const char character : text) {
    if (character == '\n' || character == '"' || character == '\\') archive.Write<char>('\\');
    archive.Write<char>(character == '\n' ? 'n' : character);
  }
  archive.Write<char>('"');
}

void DATATYPE::WriteDefinition(RECORDARCHIVE& records) const {
  if (GetStreamCode() == StreamCode::None) return;
  records.WriteGroup(static_cast<RecordTag>(GetStreamCode()), [&] { WriteElements(records); });
}

void DATATYPE::ReadDefinition(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) { return ReadElement(records, tag); });
}

void DATATYPE::WriteValue(CArchive& archive) const {
  const std::string data = GetValueData();
  archive.Write<FieldType>(GetTypeCode());
  archive.Write<uint32_t>(data.size());
  archive.WriteChars(data);
}

bool DATATYPE::ReadValue(CArchive& archive, std::optional<FieldType> type) {
  try {
    if (!type) type = archive.Read<FieldType>();
    // The data is read in full before the type sees it, so the archive stands at the next item
    // even when the type ignores the value.
    TakeValueData(*type, archive.ReadChars(archive.Read<uint32_t>()));
    return true;
  } catch (const CArchiveException&) {
    return false;
  }
}

// The bytes are copied out before the value is emptied. If the buffer is too small, the answer is
// 0 and the value stays.
size_t DATATYPE::TakeRawValue(std::span<char> buffer) {
  const std::string bytes = GetRawBytes();
  if (!HasRawValue() || buffer.size() < bytes.size()) return 0;
  std::copy(bytes.begin(), bytes.end(), buffer.begin());
  EmptyValue();
  withheld_ = true;
  return bytes.size();
}

// Takes as many bytes as the present value's raw form has and ignores the rest. Too few bytes
// change nothing.
size_t DATATYPE::SetRawValue(std::string_view bytes) {
  const size_t size = GetRawSize();
  if (!HasRawValue() || bytes.size() < size) return 0;
  TakeRawBytes(bytes.substr(0, size));
  withheld_ = false;
  return size;
}

// The bytes are in the machine's own order, and `UnpackDouble` relies on the same order.
std::string DATATYPE::PackDouble(double value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

std::optional<double> DATATYPE::UnpackDouble(std::string_view data) {
  double value;
  if (data.size() != sizeof value) return std::nullopt;
  // The data may start at any address, so it is copied rather than read through a `double`
  // pointer.
  std::memcpy(&value, data.data(), sizeof value);
  return value;
}

bool SkipArchiveBytes(CArchive& archive, uint32_t count) {
  // Checking first means that a false answer leaves the archive where it was.
  if (count > archive.Remaining()) return false;
  archive.Skip(count);
  return true;
}
