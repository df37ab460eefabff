#include "model/attributes/attribute_tables.h"

#include <algorithm>
#include <vector>

#include "framework/base/int_exception.h"
#include "framework/base/process_wide.h"
#include "framework/base/scope.h"
#include "model/attributes/border.h"
#include "model/attributes/char_format.h"
#include "model/attributes/shade.h"
#include "model/attributes/shadow.h"
#include "model/records/record_archive.h"

namespace {

constexpr RecordTag kIndexRecord = 0x81;

// The distinct values of one attribute, numbered from 0. It is stored as the group `kTableTag` of sections
// `kElementTag`.
template <class Attribute, RecordTag kTableTag, RecordTag kElementTag>
class AttributeTable {
 public:
  static constexpr RecordTag kTag = kTableTag;

  const Attribute* Get(uint16_t index) const { return index < values_.size() ? &values_[index] : nullptr; }

  uint16_t FindOrAdd(const Attribute& value) {
    const size_t index = std::find(values_.begin(), values_.end(), value) - values_.begin();
    if (index == values_.size()) Append(value);
    return static_cast<uint16_t>(index);
  }

  void Write(RECORDARCHIVE& records) const {
    records.WriteGroup(kTag, [&] {
      for (const Attribute& value : values_) value.Write(records, kElementTag);
    });
  }

  // What an element's records leave out stays as the element before it had it, or as `working` has it.
  template <class... Extra>
  void Read(RECORDARCHIVE& records, Attribute working, const Extra&... extra) {
    records.ReadGroup([&](RecordTag tag) {
      if (tag != kElementTag) return false;
      working.Read(records, extra...);
      Append(working);
      return true;
    });
  }

 private:
  void Append(const Attribute& value) {
    if (values_.size() == ATTRINDEX::kNone) ThrowUnsupportedFormat();
    values_.push_back(value);
  }

  std::vector<Attribute> values_;
};

using SHADOWTABLE = AttributeTable<SHADOW, 'a', kShadowSection>;
using SHADETABLE = AttributeTable<BASICSHADE, 'b', kShadeSection>;
using CHARFMTTABLE = AttributeTable<CHARFORMAT, 'c', kCharFormatSection>;
using BORDERTABLE = AttributeTable<BORDER, 'd', kBorderSection>;

struct AttributeTables {
  SHADOWTABLE shadows;
  SHADETABLE shades;
  CHARFMTTABLE char_formats;
  BORDERTABLE borders;
};

ProcessWide<AttributeTables> tables;
bool compact_mode = false;
ATTRINDEX* current_index = nullptr;

template <class Table>
auto Find(Table AttributeTables::*table, uint16_t index) {
  const AttributeTables* existing = tables.GetIfMade();
  return existing ? (existing->*table).Get(index) : nullptr;
}

template <class Table, class Attribute>
bool Store(Table AttributeTables::*table, uint16_t ATTRINDEX::*slot, const Attribute& value) {
  if (!compact_mode || !current_index) return false;
  current_index->*slot = (tables.Get().*table).FindOrAdd(value);
  return true;
}

}  // namespace

void ATTRINDEX::Write(RECORDARCHIVE& records, uint8_t section_tag) const {
  if (!compact_mode) return;
  records.WriteGroup(section_tag, [&] {
    records.WriteRecord(kIndexRecord, [&] {
      for (const uint16_t index : {shadow, shade, char_format, border}) records.Write<uint16_t>(index);
    });
  });
}

void ATTRINDEX::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kIndexRecord) return false;
    records.ReadLength();
    for (uint16_t* index : {&shadow, &shade, &char_format, &border}) *index = records.Read<uint16_t>();
    return true;
  });
}

const SHADOW* GetShadowByIndex(uint16_t index) { return Find(&AttributeTables::shadows, index); }
const BASICSHADE* GetShadeByIndex(uint16_t index) { return Find(&AttributeTables::shades, index); }
const CHARFORMAT* GetCharFormatByIndex(uint16_t index) { return Find(&AttributeTables::char_formats, index); }
const BORDER* GetBorderByIndex(uint16_t index) { return Find(&AttributeTables::borders, index); }

void CreateAttributeTables() {
  if (compact_mode) tables.Get();
}

void DeleteAttributeTables() { tables.Release(); }

void WriteAttributeTables(RECORDARCHIVE& records, uint8_t section_tag) {
  if (!compact_mode) return;
  const ScopedValue in_full(compact_mode, false);
  const AttributeTables& all = tables.Get();
  records.WriteGroup(section_tag, [&] {
    all.shadows.Write(records);
    all.borders.Write(records);
    all.char_formats.Write(records);
    all.shades.Write(records);
  });
}

void ReadAttributeTables(RECORDARCHIVE& records, const TYPEFACETABLE& file_typefaces) {
  tables.Release();
  AttributeTables& all = tables.Get();
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case SHADOWTABLE::kTag:
        all.shadows.Read(records, {});
        return true;
      case SHADETABLE::kTag:
        all.shades.Read(records, {});
        return true;
      case CHARFMTTABLE::kTag:
        all.char_formats.Read(records, {.size = 0}, file_typefaces);
        return true;
      case BORDERTABLE::kTag:
        all.borders.Read(records, {});
        return true;
      default:
        return false;
    }
  });
}

void SetCompactMode(bool compact) { compact_mode = compact; }
void SetCurrentAttributeIndex(ATTRINDEX* index) { current_index = index; }

bool StoreCompactly(const SHADOW& shadow) { return Store(&AttributeTables::shadows, &ATTRINDEX::shadow, shadow); }
bool StoreCompactly(const BASICSHADE& shade) { return Store(&AttributeTables::shades, &ATTRINDEX::shade, shade); }
bool StoreCompactly(const BORDER& border) { return Store(&AttributeTables::borders, &ATTRINDEX::border, border); }

bool StoreCompactly(const CHARFORMAT& format) {
  return Store(&AttributeTables::char_formats, &ATTRINDEX::char_format, format);
}
