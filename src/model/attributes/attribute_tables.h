#pragma once

// The compact form of a form file stores each distinct shadow, fill, character format and frame once, in four tables,
// and gives every object four indices into them. The tables exist only while such a file is read or written.

#include <cstdint>

class BASICSHADE;
class BORDER;
class RECORDARCHIVE;
class SHADOW;
class TYPEFACETABLE;
struct CHARFORMAT;

// The tags of the attribute sections, in an object's record and in the tables alike.
inline constexpr uint8_t kShadeSection = 2;
inline constexpr uint8_t kBorderSection = 3;
inline constexpr uint8_t kCharFormatSection = 4;
inline constexpr uint8_t kShadowSection = 5;
inline constexpr uint8_t kAttributeIndexSection = 8;

// Where one object's attributes are in the tables.
struct ATTRINDEX {
  static constexpr uint16_t kNone = 0xFFFF;

  // Writes nothing outside compact mode.
  void Write(RECORDARCHIVE& records, uint8_t section_tag) const;
  void Read(RECORDARCHIVE& records);

  uint16_t shadow = kNone;
  uint16_t shade = kNone;
  uint16_t char_format = kNone;
  uint16_t border = kNone;
};

// Null for an index that names nothing. Valid until the tables are deleted.
const SHADOW* GetShadowByIndex(uint16_t index);
const BASICSHADE* GetShadeByIndex(uint16_t index);
const CHARFORMAT* GetCharFormatByIndex(uint16_t index);
const BORDER* GetBorderByIndex(uint16_t index);

// Makes the tables, in compact mode only.
void CreateAttributeTables();
void DeleteAttributeTables();
// Writes nothing outside compact mode.
void WriteAttributeTables(RECORDARCHIVE& records, uint8_t section_tag);
// Makes the tables, whatever the mode, and fills them from the section whose tag has been read.
void ReadAttributeTables(RECORDARCHIVE& records, const TYPEFACETABLE& file_typefaces);

// Brackets the writing of a form or the reading of its tables, so that they are gone again on every way out.
class AttributeTablesScope {
 public:
  AttributeTablesScope() { CreateAttributeTables(); }
  ~AttributeTablesScope() { DeleteAttributeTables(); }
  AttributeTablesScope(const AttributeTablesScope&) = delete;
  AttributeTablesScope& operator=(const AttributeTablesScope&) = delete;
};

// In compact mode an attribute's Write enters it in its table and the current ATTRINDEX and writes no section.
void SetCompactMode(bool compact);
void SetCurrentAttributeIndex(ATTRINDEX* index);

// What the attributes' writers ask first: true if the attribute went into its table.
bool StoreCompactly(const SHADOW& shadow);
bool StoreCompactly(const BASICSHADE& shade);
bool StoreCompactly(const CHARFORMAT& format);
bool StoreCompactly(const BORDER& border);
