#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RECORDARCHIVE;

// A font family as a LOGFONT names it.
class TYPEFACE {
 public:
  TYPEFACE() = default;
  // The name ends at its first zero byte and after 31 characters.
  TYPEFACE(std::string_view name, uint8_t pitch_and_family, uint8_t character_set);
  explicit TYPEFACE(const LOGFONTA& font);

  const std::string& GetName() const { return name_; }
  uint8_t GetPitchAndFamily() const { return pitch_and_family_; }
  uint8_t GetCharacterSet() const { return character_set_; }

 private:
  std::string name_;
  uint8_t pitch_and_family_ = 0;
  uint8_t character_set_ = ANSI_CHARSET;
};

// The typefaces that character formats name by index. The application has one table; a form file and the clipboard
// bring their own, whose indices are translated as they are read.
class TYPEFACETABLE {
 public:
  // A table of the standard families that the screen has.
  TYPEFACETABLE();
  static TYPEFACETABLE Empty() { return TYPEFACETABLE(std::vector<TYPEFACE>()); }

  void AddStandardFamilies(HDC dc);
  // The index of the typeface with that name, family and character set, which is appended if need be.
  uint16_t FindOrAdd(const TYPEFACE& typeface);
  // This table's index of the typeface that `other` has at `index`; 0 if it has none there.
  uint16_t ImportFrom(const TYPEFACETABLE& other, int index);
  void RemoveAll() { typefaces_.clear(); }

  int GetCount() const { return static_cast<int>(typefaces_.size()); }
  // Null when there is no such entry. Valid until the table changes.
  const TYPEFACE* GetAt(int index) const;
  const TYPEFACE* FindByName(std::string_view name) const;  // Ignores case.
  // Times New Roman, Arial and Courier New keep their numbers; every other face counts as the first.
  static uint16_t StandardIndex(uint16_t index) { return index < 3 ? index : 0; }

  void Write(RECORDARCHIVE& records, uint8_t section_tag) const;
  // Both replace the table by the section whose tag has been read. The older section holds nothing but names.
  void Read(RECORDARCHIVE& records);
  void ReadOld(RECORDARCHIVE& records);

 private:
  explicit TYPEFACETABLE(std::vector<TYPEFACE> typefaces) : typefaces_(std::move(typefaces)) {}
  void AppendStored(TYPEFACE typeface);

  std::vector<TYPEFACE> typefaces_;
};

// The application's table.
TYPEFACETABLE& GetTypefaceTable();
void ReleaseTypefaceTable();

// The TMPF_ bits and the family that the screen, or else the default printer, reports for the face.
uint8_t GetTypefacePitchAndFamily(const TYPEFACE& typeface);
