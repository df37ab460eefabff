/*
 * Reads the database definitions of older forms, nested as a list of links, each with a name, a
 * data source, columns and two records of its own. Every level works alike: ReadGroup hands over a
 * tag, and the callback either consumes that element or returns false. ReadEntries reuses one
 * object for successive entries, so an entry inherits what its own group leaves out, except what
 * the caller clears in between.
 */
#include "model/document/file/link_list.h"

#include <algorithm>

#include "framework/base/int_exception.h"
#include "framework/base/module.h"
#include "framework/base/text.h"
#include "model/records/record_archive.h"
#include "resources/document_ids.h"

namespace {

// Tags have a meaning only within their group, so links, columns, names and data sources can all
// use kMainRecord.
constexpr RecordTag kNameGroup = 1;
constexpr RecordTag kDataSourceGroup = 2;
constexpr RecordTag kColumnGroup = 3;
constexpr RecordTag kColumnListGroup = 4;
constexpr RecordTag kLinkGroup = 5;
constexpr RecordTag kMainRecord = 0x81;
constexpr RecordTag kExtraRecord = 0x82;

// The longest texts that are kept.
constexpr size_t kMaxShortName = 32;
constexpr size_t kMaxName = 128;
constexpr size_t kMaxText = 500;
// MAX_PATH is 260 and counts the terminating zero, which leaves 259 characters.
constexpr size_t kMaxPath = MAX_PATH - 1;

// The stored count includes the zero byte.
std::string ReadText(RECORDARCHIVE& records, size_t max_length) {
  // The text is cut only after it has been read in full, so the next field is found in its place:
  // a stored name of 200 characters is consumed whole, and 128 are kept.
  return records.ReadText(records.Read<uint16_t>()).substr(0, max_length);
}

// Reads a group that has one record.
template <class Reader>
void ReadMainRecord(RECORDARCHIVE& records, Reader read_fields) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kMainRecord) return false;
    records.ReadLength();
    read_fields();
    return true;
  });
}

// Reads the groups with that tag. Each starts from the values of the one before it.
template <class Entry, class Reset>
std::vector<Entry> ReadEntries(RECORDARCHIVE& records, RecordTag entry_tag, Reset between_entries) {
  std::vector<Entry> entries;
  Entry entry;
  records.ReadGroup([&](RecordTag tag) {
    if (tag != entry_tag) return false;
    if (entries.size() == INT16_MAX) ThrowUnsupportedFormat();
    entry.Read(records);
    // A copy is stored and the working object lives on. If the first link is titled "A" and the
    // second has no main record, the second is titled "A" too.
    entries.push_back(entry);
    between_entries(entry);
    return true;
  });
  return entries;
}

}  // namespace

void DBCOLUMNLINK::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kMainRecord:
        records.ReadLength();
        column_name = ReadText(records, kMaxName);
        column_number = records.Read<int16_t>();
        column_option = records.Read<uint16_t>();
        return true;
      case kExtraRecord:
        records.ReadLength();
        // A column without this record keeps the binding of the column before it, or -1 if it is
        // the first.
        binding = records.Read<int32_t>();
        for (uint32_t& option : binding_options) option = records.Read<uint32_t>();
        return true;
      default:
        return false;
    }
  });
}

void DBLINKNAME::Read(RECORDARCHIVE& records) {
  ReadMainRecord(records, [&] {
    name = ReadText(records, kMaxShortName);
    text = ReadText(records, kMaxText);
  });
}

void DBDATASOURCE::Read(RECORDARCHIVE& records) {
  ReadMainRecord(records, [&] {
    for (std::string& name : names) name = ReadText(records, kMaxName);
    text = ReadText(records, kMaxText);
  });
}

// This search pattern stands until a main record supplies a path.
DBLINK::DBLINK() : database_path(GetModuleDirectory() + "\\*.mdb") {}

void DBLINK::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kNameGroup:
        name.Read(records);
        return true;
      case kDataSourceGroup:
        data_source.Read(records);
        return true;
      case kColumnListGroup:
        // The list is replaced, not extended, if a link holds more than one. The empty callback
        // lets each column inherit everything from the one before.
        columns = ReadEntries<DBCOLUMNLINK>(records, kColumnGroup, [](DBCOLUMNLINK&) {});
        return true;
      case kMainRecord:
        records.ReadLength();
        title = ReadText(records, kMaxName);
        database_path = ReadText(records, kMaxPath);
        kind = records.Read<uint8_t>();
        // The options are spread over two records: two come from here and the third from the extra
        // record, so either part may be missing.
        options[0] = records.Read<uint8_t>();
        options[1] = records.Read<uint8_t>();
        for (uint16_t& id : field_ids) id = records.Read<uint16_t>();
        return true;
      case kExtraRecord:
        records.ReadLength();
        options[2] = records.Read<uint8_t>();
        return true;
      default:
        return false;
    }
  });
}

// The result points into the vector, so adding, removing or reading links makes it invalid.
const DBLINK* DBLINKLIST::FindStartLink() const {
  const auto link = std::find_if(links_.begin(), links_.end(), [](const DBLINK& link) { return link.kind != 0; });
  return link == links_.end() ? nullptr : &*link;
}

void DBLINKLIST::AddDefault() {
  DBLINK& link = links_.emplace_back();
  // Any kind but 0 makes FindStartLink accept the link.
  link.kind = 1;
  link.title = LoadText(IDS_NO_DATABASE_ACCESS);
}

void DBLINKLIST::Read(RECORDARCHIVE& records) {
  // Columns are not handed on: a small file could otherwise have one long list copied thousands of times.
  links_ = ReadEntries<DBLINK>(records, kLinkGroup, [](DBLINK& link) { link.columns.clear(); });
  // A list that was read is thus never empty, even when the file's group holds no links.
  if (links_.empty()) AddDefault();
}
