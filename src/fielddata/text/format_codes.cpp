/*
 * Encodes character formats as in-band codes, decodes them again, and rewrites whole texts that
 * hold them. EncodeFormatCode and SplitFormatCode convert one code between its bytes and a letter
 * with a number, and EncodeFormatChange uses the first to write just the members in which two
 * formats differ. The functions that take a whole text go through RewriteFormatCodes, which does
 * the scanning while a callback decides what becomes of each code. GetMember lets formats be
 * compared by code letter.
 */
#include "fielddata/text/format_codes.h"

#include <algorithm>

#include "model/fonts/typeface_table.h"

namespace {

// The digits are signed bytes, each one more than it counts for. The low one counts from -128 to 126.
constexpr int kDigitBase = 255;
constexpr int kLowestDigit = -128;
// This is 32256, at which both digits are written as 127, the highest signed byte.
constexpr int kLargestValue = 126 * kDigitBase + 126;

std::string EncodeColour(const CHARFORMAT& format) {
  // A mixed colour has no components to write, so it takes a single code with a letter of its own.
  if (format.colour == CHARFORMAT::kMixedColour) return EncodeFormatCode(CodeLetter::DefaultColour, kMixedCodeValue);
  const COLORREF ink = format.GetInk();
  return EncodeFormatCode(CodeLetter::Red, GetRValue(ink)) + EncodeFormatCode(CodeLetter::Green, GetGValue(ink)) +
         EncodeFormatCode(CodeLetter::Blue, GetBValue(ink));
}

// The member that codes with this letter set. The four colour letters share one.
uint32_t GetMember(const CHARFORMAT& format, CodeLetter letter) {
  // clang-format off
  switch (letter) {
    case CodeLetter::Bold:          return format.bold;
    case CodeLetter::Italic:        return format.italic;
    case CodeLetter::StrikeOut:     return format.strike_out;
    case CodeLetter::Underline:     return static_cast<uint8_t>(format.underline);
    case CodeLetter::Typeface:      return format.typeface;
    case CodeLetter::Size:          return format.size;
    // Each colour letter answers the whole ink, so the codes of one colour are kept or dropped
    // together.
    case CodeLetter::Red:
    case CodeLetter::Green:
    case CodeLetter::Blue:
    case CodeLetter::DefaultColour: return format.GetInk();
    // A barrier or an unknown letter gives 0 for any format. It therefore never counts as changed
    // or overridden, and RemoveOverriddenCodes keeps it.
    default:                        return 0;
  }
  // clang-format on
}

}  // namespace

void FormatCode::ApplyTo(CHARFORMAT& format) const {
  const uint8_t byte = LOBYTE(value);
  const COLORREF old = format.colour;
  // clang-format off
  switch (letter) {
    case CodeLetter::Bold:          format.bold = byte; break;
    case CodeLetter::Italic:        format.italic = byte; break;
    case CodeLetter::StrikeOut:     format.strike_out = byte; break;
    case CodeLetter::Underline:     format.underline = static_cast<UnderlineKind>(byte); break;
    case CodeLetter::Typeface:      format.typeface = value; break;
    case CodeLetter::Size:          format.size = value; break;
    // Each of the three colour codes replaces one component and keeps the other two. After all
    // three nothing of the old colour is left, so their order does not matter.
    case CodeLetter::Red:           format.colour = RGB(byte, GetGValue(old), GetBValue(old)); break;
    case CodeLetter::Green:         format.colour = RGB(GetRValue(old), byte, GetBValue(old)); break;
    case CodeLetter::Blue:          format.colour = RGB(GetRValue(old), GetGValue(old), byte); break;
    case CodeLetter::DefaultColour: format.colour = CHARFORMAT::kMixedColour; break;
    default:                        break;
  }
  // clang-format on
}

bool FormatCode::IsOverriddenBy(const CHARFORMAT& format) const {
  return GetMember(format, letter) != GetMember(CHARFORMAT::AllMixed(), letter);
}

std::string EncodeFormatCode(CodeLetter letter, uint16_t value) {
  // Mixed goes in as -2, which gives the digits 0 and -2 and so the bytes 1 and -1. Other values
  // stop at the limit, because a high digit of 127 would be written as 128 and read back as
  // negative.
  const int number = value == kMixedCodeValue ? -2 : std::min<int>(value, kLargestValue);
  // Adding 128 before dividing picks the high digit that leaves a low one from -128 to 126. For
  // 200 they are 1 and -55, written as 2 and -54.
  const int high = (number - kLowestDigit) / kDigitBase;
  int low = number - high * kDigitBase;
  // The value 254, for example, splits into 1 and -1, and is written as 255.
  if (low == -1) low = 0;  // It would be written as a zero byte.
  return {kEscape, static_cast<char>(letter), static_cast<char>(high + 1), static_cast<char>(low + 1), kEscape};
}

bool StartsWithFormatCode(std::string_view text) {
  // Neither letter nor digits are checked, so ask this only between codes. From the closing ESC of
  // one code, three characters of text and the opening ESC of the next would also pass.
  return text.size() >= kFormatCodeSize && text[0] == kEscape && text[kFormatCodeSize - 1] == kEscape;
}

FormatCode SplitFormatCode(std::string_view text) {
  // The casts make the digits signed even where char is not. The bytes 1 and -1 give -2, which
  // wraps to 0xFFFE, the mixed value.
  const int high = static_cast<int8_t>(text[2]) - 1;
  const int low = static_cast<int8_t>(text[3]) - 1;
  return {static_cast<CodeLetter>(text[1]), static_cast<uint16_t>(high * kDigitBase + low)};
}

std::string EncodeFormatChange(const CHARFORMAT& from, const CHARFORMAT& to, std::string_view order) {
  std::string codes;
  for (const char name : order) {
    const auto letter = static_cast<CodeLetter>(name);
    const uint32_t value = GetMember(to, letter);
    if (value == GetMember(from, letter)) continue;
    // The red letter stands for the whole colour here. Another colour letter in `order` would have
    // the ink cut to sixteen bits and written as one code.
    codes += letter == CodeLetter::Red ? EncodeColour(to) : EncodeFormatCode(letter, static_cast<uint16_t>(value));
  }
  return codes;
}

CHARFORMAT ResolveCharFormat(const CHARFORMAT& format, const CHARFORMAT& default_format) {
  CHARFORMAT resolved = default_format;
  resolved.MergeFrom(format);
  return resolved;
}

CHARFORMAT RelativeCharFormat(const CHARFORMAT& format, const CHARFORMAT& default_format) {
  CHARFORMAT relative = CHARFORMAT::AllMixed();
  if (format.bold != default_format.bold) relative.bold = format.bold;
  if (format.italic != default_format.italic) relative.italic = format.italic;
  if (format.strike_out != default_format.strike_out) relative.strike_out = format.strike_out;
  if (format.underline != default_format.underline) relative.underline = format.underline;
  // Colours are compared by the ink they give, and the ink is what gets stored.
  if (format.GetInk() != default_format.GetInk()) relative.colour = format.GetInk();
  if (format.typeface != default_format.typeface) relative.typeface = format.typeface;
  if (format.size != default_format.size) relative.size = format.size;
  return relative;
}

std::string RewriteFormatCodes(std::string_view text, const CodeRewriter& rewrite) {
  text = text.substr(0, text.find('\0'));
  std::string result;
  result.reserve(text.size() + 1);
  while (!text.empty()) {
    if (StartsWithFormatCode(text)) {
      result += rewrite(SplitFormatCode(text), text.substr(0, kFormatCodeSize));
      text.remove_prefix(kFormatCodeSize);
    } else {
      // A stray ESC goes alone, and the scan resumes at the very next byte, where a whole code may
      // start. Of a code cut short at the end of the text, the letter and digits stay as plain
      // characters.
      if (text[0] != kEscape && text[0] != kEndOfText) result += text[0];
      text.remove_prefix(1);
    }
  }
  return result;
}

std::string MakeWellFormed(std::string_view text) {
  return RewriteFormatCodes(text, [](FormatCode, std::string_view bytes) { return std::string(bytes); });
}

std::string StripFormatCodes(std::string_view text) {
  return RewriteFormatCodes(text, [](FormatCode, std::string_view) { return std::string(); });
}

std::string RemoveOverriddenCodes(std::string_view text, const CHARFORMAT& format) {
  return RewriteFormatCodes(text, [&](FormatCode code, std::string_view bytes) {
    return code.IsOverriddenBy(format) ? std::string() : std::string(bytes);
  });
}

std::string TranslateTypefaceCodes(std::string_view text, const TYPEFACETABLE& source) {
  return RewriteFormatCodes(text, [&](FormatCode code, std::string_view bytes) {
    // The mixed value is no index into `source`, so it must not be looked up there.
    if (code.letter != CodeLetter::Typeface || code.value == kMixedCodeValue) return std::string(bytes);
    return EncodeFormatCode(CodeLetter::Typeface, GetTypefaceTable().ImportFrom(source, code.value));
  });
}
