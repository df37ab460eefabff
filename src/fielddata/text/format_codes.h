#pragma once

// Formatted text is a string of ANSI bytes in which the character format travels in-band, as five-byte codes:
//
//   ESC  letter  high digit  low digit  ESC
//
// A digit may be any byte but 0, even ESC, CR, LF or the end mark, so every scan must step over whole codes. A text
// starts with all members of its format mixed, and a mixed member stands for the default of whoever shows the text.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/attributes/char_format.h"

class TYPEFACETABLE;

inline constexpr char kEscape = 0x1B;
inline constexpr char kEndOfText = 0x1A;
inline constexpr size_t kFormatCodeSize = 5;
inline constexpr uint16_t kMixedCodeValue = 0xFFFE;  // For a typeface or a size.

// A code with any other letter changes nothing.
enum class CodeLetter : char {
  Bold = 'B',
  Italic = 'I',
  StrikeOut = '/',
  Underline = 'U',
  Typeface = 'T',
  Size = 'P',
  Red = 'r',
  Green = 'g',
  Blue = 'b',
  DefaultColour = 'd',
  Barrier = 'O',  // Changes nothing, but the caret stops at it.
};

// What one code says.
struct FormatCode {
  void ApplyTo(CHARFORMAT& format) const;
  // Whether `format` has a value that is not mixed for the member that this code sets.
  bool IsOverriddenBy(const CHARFORMAT& format) const;

  bool operator==(const FormatCode&) const = default;

  CodeLetter letter;
  uint16_t value;
};

// The five bytes of a code. The few values whose digits would hold a 0 are written as a neighbouring value.
std::string EncodeFormatCode(CodeLetter letter, uint16_t value);

bool StartsWithFormatCode(std::string_view text);

// The code with which `text` starts; there must be one.
FormatCode SplitFormatCode(std::string_view text);

// The codes that lead from one format to the other. `order` has a letter for each member, with "r" for the colour.
std::string EncodeFormatChange(const CHARFORMAT& from, const CHARFORMAT& to, std::string_view order = "BIPrT/U");

// Each mixed member replaced by the default's.
CHARFORMAT ResolveCharFormat(const CHARFORMAT& format, const CHARFORMAT& default_format);

// The reverse: each member that equals the default's becomes mixed.
CHARFORMAT RelativeCharFormat(const CHARFORMAT& format, const CHARFORMAT& default_format);

// The functions below take any bytes. The text ends at its first 0, and an ESC or end mark outside a code is dropped.

// Puts what `rewrite` answers in the place of each code, which it is given both decoded and as bytes.
using CodeRewriter = std::function<std::string(FormatCode code, std::string_view bytes)>;
std::string RewriteFormatCodes(std::string_view text, const CodeRewriter& rewrite);

std::string MakeWellFormed(std::string_view text);
std::string StripFormatCodes(std::string_view text);

// Without the codes for the members that `format` defines, so that the whole text follows `format` in those.
std::string RemoveOverriddenCodes(std::string_view text, const CHARFORMAT& format);

// Turns indices into `source` into indices into the application's typeface table, which gains the faces that it lacks.
std::string TranslateTypefaceCodes(std::string_view text, const TYPEFACETABLE& source);
