/*
 * Keeps an ordered list of typefaces in which a face's position is its index. `FindOrAdd` merges
 * equal faces, while the two readers append each stored entry through `AppendStored`, so that
 * positions match the records. Both readers clear the table, take in the stored entries and only
 * then add the standard families, an order that keeps stored indices valid. Index 0 doubles as the
 * answer when a face cannot be had, so `AddStandardFamilies` never leaves the table empty.
 */
#include "model/fonts/typeface_table.h"

#include <algorithm>

#include "framework/base/int_exception.h"
#include "framework/base/process_wide.h"
#include "framework/base/text.h"
#include "framework/gdi/device_context.h"
#include "model/fonts/font_families.h"
#include "model/pages/printer_table.h"
#include "model/records/record_archive.h"

namespace {

constexpr RecordTag kTypefaceRecord = 0x81;
constexpr RecordTag kOldTypefaceGroup = '-';

// Keeps each index within a signed 16-bit number, although the methods answer unsigned ones.
constexpr int kMostTypefaces = INT16_MAX;
constexpr uint8_t kFamilyBits = 0xF0;

// Keeps the place of a stored face that matches no installed one.
constexpr std::string_view kPlaceholderName = "!!VL DUMMY TYPEFACE!!";

constexpr const char* kStandardFamilies[] = {"Times New Roman", "Arial", "Courier New", "Modern", "Roman", "Script"};

ProcessWide<TYPEFACETABLE> application_table;

// Older forms know a face by its name alone, and that may be just the beginning of the installed face's.
class InstalledFaces {
 public:
  InstalledFaces() : fonts_(ListFontFamilies(CClientDC(nullptr))) {
    const std::vector<DeviceFont> on_printer = ListFontFamilies(PrinterDC());
    fonts_.insert(fonts_.end(), on_printer.begin(), on_printer.end());
  }

  TYPEFACE Match(std::string_view name) const {
    // The first pass compares whole names, the second only as many letters as `name` has. A stored
    // "Times" thus finds "Times New Roman", but an exact match on the printer still wins over a
    // longer name on the screen.
    for (const size_t compared : {std::string_view::npos, name.size()}) {
      for (const DeviceFont& font : fonts_) {
        const std::string_view installed = font.description.lfFaceName;
        if (EqualsNoCase(installed.substr(0, compared), name)) return TYPEFACE(font.description);
      }
    }
    // The entry must exist even without a match, or the indices of all later faces would shift.
    // `FindOrAdd` answers 0 for this name, so importing such an entry leads to the first face.
    return {kPlaceholderName, 0, ANSI_CHARSET};
  }

 private:
  std::vector<DeviceFont> fonts_;  // The screen's, then the printer's.
};

}  // namespace

// Without a zero byte `find` answers `npos`, and the minimum then limits the name to 31
// characters.
TYPEFACE::TYPEFACE(std::string_view name, uint8_t pitch_and_family, uint8_t character_set)
    : name_(name.substr(0, std::min<size_t>(name.find('\0'), LF_FACESIZE - 1))),
      pitch_and_family_(pitch_and_family),
      character_set_(character_set) {}

// Passes the whole 32-byte field, so that a face name without a closing zero is not read past its
// end.
TYPEFACE::TYPEFACE(const LOGFONTA& font)
    : TYPEFACE({font.lfFaceName, LF_FACESIZE}, font.lfPitchAndFamily, font.lfCharSet) {}

TYPEFACETABLE::TYPEFACETABLE() { AddStandardFamilies(CClientDC(nullptr)); }

void TYPEFACETABLE::AddStandardFamilies(HDC dc) {
  for (const char* family : kStandardFamilies) {
    if (const std::optional<DeviceFont> font = FindFontFamily(dc, family)) FindOrAdd(TYPEFACE(font->description));
  }
  if (typefaces_.empty()) FindOrAdd({kStandardFamilies[0], FF_ROMAN | TMPF_TRUETYPE | TMPF_VECTOR, ANSI_CHARSET});
}

uint16_t TYPEFACETABLE::FindOrAdd(const TYPEFACE& typeface) {
  // A placeholder only holds a place in a table that was read, so it is never added here.
  if (typeface.GetName() == kPlaceholderName) return 0;
  // Names are compared with their case here, unlike in `FindByName`. The pitch bits are left out
  // of the comparison.
  const auto found = std::find_if(typefaces_.begin(), typefaces_.end(), [&](const TYPEFACE& known) {
    return (known.GetPitchAndFamily() & kFamilyBits) == (typeface.GetPitchAndFamily() & kFamilyBits) &&
           known.GetCharacterSet() == typeface.GetCharacterSet() && known.GetName() == typeface.GetName();
  });
  // When nothing was found this is the table's size, which is just where `push_back` puts the new
  // face.
  const auto index = static_cast<uint16_t>(found - typefaces_.begin());
  if (index == kMostTypefaces) return 0;
  if (found == typefaces_.end()) {
    typefaces_.push_back(typeface);
  } else {
    *found = typeface;  // The pitch may differ.
  }
  return index;
}

uint16_t TYPEFACETABLE::ImportFrom(const TYPEFACETABLE& other, int index) {
  const TYPEFACE* typeface = other.GetAt(index);
  return typeface ? FindOrAdd(*typeface) : 0;
}

const TYPEFACE* TYPEFACETABLE::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? &typefaces_[index] : nullptr;
}

const TYPEFACE* TYPEFACETABLE::FindByName(std::string_view name) const {
  for (const TYPEFACE& typeface : typefaces_) {
    if (EqualsNoCase(typeface.GetName(), name)) return &typeface;
  }
  return nullptr;
}

void TYPEFACETABLE::Write(RECORDARCHIVE& records, uint8_t section_tag) const {
  records.WriteGroup(section_tag, [&] {
    for (const TYPEFACE& typeface : typefaces_) {
      records.WriteRecord(kTypefaceRecord, [&] {
        // A name has at most 31 characters, so this only pads: "Arial" becomes 5 letters and 27
        // zero bytes. `Read` loses the padding again when the constructor cuts the name at its
        // first zero.
        std::string padded_name = typeface.GetName();
        padded_name.resize(LF_FACESIZE);
        records.WriteText(padded_name);
        records.Write<uint8_t>(typeface.GetPitchAndFamily());
        records.Write<uint8_t>(typeface.GetCharacterSet());
      });
    }
  });
}

// Stored indices count records, so equal faces are not merged.
void TYPEFACETABLE::AppendStored(TYPEFACE typeface) {
  // A full table is an error here, whereas `FindOrAdd` falls back to 0: dropping a stored entry
  // would leave its index without a face.
  if (GetCount() == kMostTypefaces) ThrowUnsupportedFormat();
  typefaces_.push_back(std::move(typeface));
}

void TYPEFACETABLE::Read(RECORDARCHIVE& records) {
  RemoveAll();
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kTypefaceRecord) return false;
    records.ReadLength();
    const std::string name = records.ReadText(LF_FACESIZE + 1);
    const auto pitch_and_family = records.Read<uint8_t>();
    AppendStored({name, pitch_and_family, records.Read<uint8_t>()});
    return true;
  });
  // A standard family that was stored already keeps its index and at most has its pitch updated;
  // the others go behind the stored faces.
  AddStandardFamilies(CClientDC(nullptr));
}

void TYPEFACETABLE::ReadOld(RECORDARCHIVE& records) {
  RemoveAll();
  // Made once for the whole section, since it lists all the fonts of the screen and the printer.
  const InstalledFaces installed;
  records.ReadGroup([&](RecordTag group) {
    if (group != kOldTypefaceGroup) return false;
    std::string name;
    records.ReadGroup([&](RecordTag tag) {
      if (tag != kTypefaceRecord) return false;
      records.ReadLength();
      name = records.ReadText(LF_FACESIZE).substr(0, LF_FACESIZE - 1);
      return true;
    });
    // Runs once per group, whether or not a record in it gave a name, so that each group takes one
    // index.
    AppendStored(installed.Match(name));
    return true;
  });
  AddStandardFamilies(CClientDC(nullptr));
}

TYPEFACETABLE& GetTypefaceTable() { return application_table.Get(); }

void ReleaseTypefaceTable() { application_table.Release(); }

uint8_t GetTypefacePitchAndFamily(const TYPEFACE& typeface) {
  std::optional<DeviceFont> font = FindFontFamily(CClientDC(nullptr), typeface.GetName());
  // The printer is asked only when the screen lacks the face.
  if (!font) font = FindFontFamily(PrinterDC(), typeface.GetName());
  return font ? font->metrics.tmPitchAndFamily : FF_ROMAN | TMPF_TRUETYPE;
}
