/*
 * Turns the filled fields of a form into the text that is posted. BuildUrlEncodedPost has
 * WriteFieldPairs collect the submitted fields as encoded pairs in a CPostDataFile, which breaks
 * long texts into lines, and then puts the headers in front, since they need the body's length.
 */
#include "host/plugin/post_data.h"

#include <algorithm>
#include <charconv>

#include "fielddata/types/check_type.h"
#include "framework/base/text.h"
#include "model/document/filling_order.h"
#include "model/objects/field/field.h"

namespace {

constexpr size_t kLineLength = 60;

char HexDigit(unsigned value) { return "0123456789ABCDEF"[value]; }

// As much as fits a line, and the rest of an escape that begins there.
size_t LengthOfPiece(std::string_view text) {
  // The text must not be empty. A '%' at index 58 stretches the piece from 60 to 61 characters and
  // one at 59 to 62, so that no escape is split.
  size_t length = std::min(kLineLength, text.size());
  if (length >= 2 && text[length - 2] == '%') length += 1;
  if (length <= text.size() && text[length - 1] == '%') length += 2;
  return std::min(length, text.size());
}

}  // namespace

void CPostDataFile::WriteEncoded(std::string_view text) {
  if (column_ + text.size() < kLineLength) {
    data_ += text;
    return;
  }
  // A broken text starts on a new line. One of 130 characters without escapes gives lines of 60,
  // 60 and 10; after it a text of 49 still fits, one of 50 does not.
  while (!text.empty()) {
    NewLine();
    column_ = LengthOfPiece(text);
    data_ += text.substr(0, column_);
    text.remove_prefix(column_);
  }
}

void CPostDataFile::NewLine() {
  data_ += '\n';
  column_ = 0;
}

BrowserVersion GetBrowserMajorVersion(std::string_view user_agent) {
  if (user_agent.find("ozilla") == std::string_view::npos) return {false, kOldestSubmittingBrowser};

  // The version runs from the first digit to the first dot; without a dot it is that one digit.
  const size_t first_digit = user_agent.find_first_of("0123456789");
  const size_t dot = user_agent.find('.');
  // Stays 0 when there is no digit, when a dot comes before the first one, or when the number
  // overflows. "Mozilla/4.08" gives 4.
  int major = 0;
  if (first_digit < dot) {
    const std::string_view digits =
        user_agent.substr(first_digit, dot == std::string_view::npos ? 1 : dot - first_digit);
    std::from_chars(digits.data(), digits.data() + digits.size(), major);
  }
  return {true, major};
}

std::string UrlEncode(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::string encoded;
  char previous = '\0';
  for (const char character : text) {
    if (character == '\r' || character == '\n') {
      // The line feed of a "\r\n" pair adds nothing, as its carriage return has already written
      // the break.
      if (character == '\r' || previous != '\r') encoded += "%0D%0A";
    } else if (IsCharAlphaNumeric(character)) {
      encoded += character;
    } else {
      // A plain `char` may be negative, which would index outside the digit table. A blank, 32,
      // becomes "%20".
      const auto byte = static_cast<unsigned char>(character);
      encoded += {'%', HexDigit(byte / 16), HexDigit(byte % 16)};
    }
    previous = character;
  }
  return encoded;
}

bool IsFieldSubmitted(const FFIELD& field) {
  const DATATYPE* value = field.GetDataType();
  const auto* box = dynamic_cast<const CHECK_DATATYPE*>(value);
  return value && !value->IsEmpty() && (!box || box->IsChecked());
}

void WriteFieldPairs(CPostDataFile& file, const FILLORDER& fields) {
  for (const FFIELD* field : fields) {
    if (!field || !IsFieldSubmitted(*field)) continue;
    // Written before a pair rather than after it, so skipped fields leave no stray separator. Age
    // 7 and Town Bath give "age=7\n&town=Bath\n".
    if (!file.data().empty()) file.WriteEncoded("&");
    file.WriteEncoded(UrlEncode(ToLower(field->GetName())));
    file.WriteEncoded("=");
    file.WriteEncoded(UrlEncode(field->GetDataType()->GetExportText()));
    file.NewLine();
  }
}

std::string BuildUrlEncodedPost(const FILLORDER& fields, bool with_headers) {
  CPostDataFile body;
  WriteFieldPairs(body, fields);

  std::string post;
  if (with_headers) {
    post += "content-type:\tapplication/x-www-form-urlencoded\n";
    // Counts the body's line feeds but not the closing zero byte: 17 for the age and town pairs.
    post += "content-length:\t" + std::to_string(body.data().size()) + "\n\n";
  }
  // Appended as a character, so the zero byte counts in the string's size.
  return post + body.data() + '\0';
}
