/*
 * Converts typeface codes between the editor's form, which holds table indices, and the stored
 * form, which holds names. TypefacesToNames leads to the stored form and NamesToTypefaces back;
 * other format codes pass through both unchanged. Stored text needs a scanner of its own,
 * RewriteStoredCodes, because a code with a name varies in length.
 */
#include "fielddata/types/stored_text.h"

#include <algorithm>

#include "fielddata/text/format_codes.h"
#include "model/fonts/typeface_table.h"

namespace {

constexpr std::string_view kNameCodeStart = "\x1BX";
constexpr uint8_t kLastCharacterSet = 255;  // The only one that needs the high digit.

std::string DefaultTypefaceCode() { return EncodeFormatCode(CodeLetter::Typeface, kMixedCodeValue); }

// No byte of a text may be 0, so each number is stored plus one.
std::string EncodeNameCode(const TYPEFACE& typeface) {
  const bool is_last = typeface.GetCharacterSet() == kLastCharacterSet;
  std::string code(kNameCodeStart);
  // The cap keeps the byte from wrapping to 0; 254 and 255 are therefore both stored as 255.
  code += static_cast<char>(std::min(typeface.GetPitchAndFamily() + 1, UINT8_MAX));
  // The digits count in base 255, each plus one: set 238 becomes 1 and 239, set 255 becomes 2 and
  // 1.
  code += is_last ? '\2' : '\1';
  code += is_last ? '\1' : static_cast<char>(typeface.GetCharacterSet() + 1);
  return code + typeface.GetName() + kEscape;
}

// Only for codes that pass IsNameCode; on a shorter one the length of the name would wrap around.
// The final 1 takes off the closing ESC.
TYPEFACE DecodeNameCode(std::string_view code) {
  const std::string_view name = code.substr(kFormatCodeSize, code.size() - kFormatCodeSize - 1);
  return TYPEFACE(name, code[2] - 1, code[3] == '\2' ? kLastCharacterSet : code[4] - 1);
}

bool IsNameCode(std::string_view code) { return code.size() > kFormatCodeSize; }

// Puts what `rewrite` answers in the place of each code. One that the end of the text cuts short is dropped.
template <class Rewriter>
std::string RewriteStoredCodes(std::string_view text, Rewriter rewrite) {
  std::string result;
  for (;;) {
    const size_t start = text.find(kEscape);
    result += text.substr(0, start);
    if (start == std::string_view::npos) return result;
    text.remove_prefix(start);

    // The search starts at the last byte of a plain code, so a typeface code with its ESC there
    // keeps the plain length and IsNameCode can tell it from a name.
    const size_t last =
        text.starts_with(kNameCodeStart) ? text.find(kEscape, kFormatCodeSize - 1) : kFormatCodeSize - 1;
    // A name without its closing ESC gives npos, which ends here too.
    if (last >= text.size()) return result;
    result += rewrite(text.substr(0, last + 1));
    text.remove_prefix(last + 1);
  }
}

}  // namespace

std::string TypefacesToNames(std::string_view editor_text) {
  return RewriteFormatCodes(editor_text, [](FormatCode code, std::string_view bytes) {
    if (code.letter != CodeLetter::Typeface) return std::string(bytes);
    const TYPEFACE* typeface = code.value == kMixedCodeValue ? nullptr : GetTypefaceTable().GetAt(code.value);
    return typeface ? EncodeNameCode(*typeface) : DefaultTypefaceCode();
  });
}

std::string NamesToTypefaces(std::string_view stored_text) {
  return RewriteStoredCodes(stored_text, [](std::string_view code) {
    if (IsNameCode(code)) {
      return EncodeFormatCode(CodeLetter::Typeface, GetTypefaceTable().FindOrAdd(DecodeNameCode(code)));
    }
    return CodeLetter{code[1]} == CodeLetter::Typeface ? DefaultTypefaceCode() : std::string(code);
  });
}

std::string WithoutFormatCodes(std::string_view text) {
  return RewriteStoredCodes(text, [](std::string_view) { return std::string(); });
}
