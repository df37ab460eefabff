/*
 * Merges one character format into another and moves formats to and from a record. The record has
 * no field names, so Read must take the values in the order and sizes in which Write puts them.
 */
#include "model/attributes/char_format.h"

#include "model/attributes/attribute_tables.h"
#include "model/fonts/typeface_table.h"
#include "model/records/record_archive.h"

namespace {

constexpr RecordTag kFormatRecord = 0x81;

}  // namespace

void CHARFORMAT::MergeFrom(const CHARFORMAT& source) {
  constexpr CHARFORMAT kMixed = AllMixed();
  // Each member has its own mixed value, so the same member of an all-mixed format serves as the
  // test. A member without a call below is never merged.
  const auto merge = [&](auto member) {
    if (source.*member != kMixed.*member) this->*member = source.*member;
  };
  merge(&CHARFORMAT::bold);
  merge(&CHARFORMAT::italic);
  merge(&CHARFORMAT::strike_out);
  merge(&CHARFORMAT::underline);
  merge(&CHARFORMAT::colour);
  merge(&CHARFORMAT::typeface);
  merge(&CHARFORMAT::size);
}

void CHARFORMAT::Write(RECORDARCHIVE& records, uint8_t section_tag) const {
  if (StoreCompactly(*this)) return;
  records.WriteGroup(section_tag, [&] {
    records.WriteRecord(kFormatRecord, [&] {
      records.Write<uint8_t>(bold);
      records.Write<uint8_t>(italic);
      records.Write<uint8_t>(strike_out);
      records.Write<UnderlineKind>(underline);
      records.Write<COLORREF>(colour);
      records.Write<uint16_t>(typeface);
      records.Write<uint16_t>(size);
    });
  });
}

void CHARFORMAT::Read(RECORDARCHIVE& records, const TYPEFACETABLE& file_typefaces) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kFormatRecord) return false;
    records.ReadLength();
    bold = records.Read<uint8_t>();
    italic = records.Read<uint8_t>();
    strike_out = records.Read<uint8_t>();
    underline = records.Read<UnderlineKind>();
    colour = records.Read<COLORREF>();
    // The index has to be taken from the record here, before the size that follows it, even though
    // it is converted at once.
    typeface = GetTypefaceTable().ImportFrom(file_typefaces, records.Read<uint16_t>());
    size = records.Read<uint16_t>();
    return true;
  });
}
