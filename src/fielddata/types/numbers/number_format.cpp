/*
 * Turns a number into a row of characters with their widths, as a mask's pattern asks. Layout
 * parses the pattern into elements and scales the value; FitDigits then rounds it and widens the
 * same element list until each digit has a placeholder. MergeMaskLiterals walks elements and
 * digits side by side and feeds a Row, which puts in the fill last, once the used width is known.
 * The sign is dropped on the way, so a minus shows only where the pattern has one. A mask is
 * stored as a single record, whose fields Read and Write take in the same order.
 */
#include "fielddata/types/numbers/number_format.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "model/records/record_archive.h"

namespace {

constexpr RecordTag kMaskRecord = 0x81;
constexpr size_t kGroupSize = 3;
constexpr int kMaxFillCount = 4096;  // More than any page holds, whatever width a damaged field claims.

// The character is the placeholder of a digit, the text of a literal, the one that a blank is as
// wide as, or the one that a fill repeats.
struct Element {
  enum class Kind { Digit, Point, Literal, Blank, Fill };

  Kind kind;
  char character;
};

using Pattern = std::vector<Element>;
using Place = Pattern::const_iterator;

Pattern ParsePattern(std::string_view text) {
  Pattern pattern;
  Element::Kind next_kind = Element::Kind::Literal;  // Otherwise a "_" or "*" is waiting for its character.
  bool quoted = false;
  bool has_point = false;
  for (const char character : text) {
    if (character == '"') {
      // Tested first, so a quote toggles and is not shown, even right after "_": in _"x" the blank
      // is as wide as x.
      quoted = !quoted;
    } else if (quoted || next_kind != Element::Kind::Literal) {
      // A waiting "_" or "*" takes whatever comes next, so "_0" is a blank and not a digit. The
      // exchange ends the waiting.
      pattern.push_back({std::exchange(next_kind, Element::Kind::Literal), character});
    } else if (character == '_' || character == '*') {
      next_kind = character == '_' ? Element::Kind::Blank : Element::Kind::Fill;
    } else if (character == '0' || character == '?' || character == '#') {
      pattern.push_back({Element::Kind::Digit, character});
    } else if (character != '.') {
      pattern.push_back({Element::Kind::Literal, character});
    } else if (!std::exchange(has_point, true)) {
      // A second point outside quotes is dropped, so FitDigits can split the pattern at one place.
      pattern.push_back({Element::Kind::Point, character});
    }
  }
  return pattern;
}

bool IsDigit(const Element& element) { return element.kind == Element::Kind::Digit; }

// Both answer the end when there is none.
Place FindMaskDecimalPoint(const Pattern& pattern) {
  return std::find_if(pattern.begin(), pattern.end(),
                      [](Element element) { return element.kind == Element::Kind::Point; });
}
Place NextDigitPlaceholder(Place from, Place end) { return std::find_if(from, end, IsDigit); }

int CountDigitPlaceholders(Place from, Place end) { return static_cast<int>(std::count_if(from, end, IsDigit)); }

// The digits of a number, one for each placeholder of a pattern.
struct Digits {
  // Zeros before the first and after the last digit that counts are shown as their placeholders say.
  bool IsSignificant(size_t index) const { return index >= first_significant && index < end_significant; }

  bool EndsGroup(size_t index) const {
    // In 1234567 the digits at 0 and 3 have 6 and 3 whole digits after them and end a group. The
    // middle test keeps separators out of the decimals and the subtraction from wrapping below 0.
    return IsSignificant(index) && index + 1 < whole_count && (whole_count - index - 1) % kGroupSize == 0;
  }

  std::string text;
  size_t whole_count = 0;
  size_t first_significant = 0;
  size_t end_significant = 0;
};

// Rounds to the pattern's decimals. The pattern gains a placeholder for each whole digit that it has none for, unless
// it has no place for digits at all.
Digits FitDigits(double value, Pattern& pattern) {
  const Place point = FindMaskDecimalPoint(pattern);
  // In ".00" there is no whole placeholder, so this is the point itself and missing digits go in
  // before it. It is the end only when the pattern has neither a digit nor a point.
  const Place first_digit = NextDigitPlaceholder(pattern.begin(), point);
  if (first_digit == pattern.end()) return {};

  const size_t whole_places = CountDigitPlaceholders(pattern.begin(), point);
  const std::string fixed = FormatFixed(value, CountDigitPlaceholders(point, pattern.end()));
  const std::string fraction = fixed.substr(fixed.find('.') + 1);
  // Below 1 there are no whole digits, which leaves the zero to the placeholder: 0.5 shows as
  // "0.50" under "0.00" but as ".50" under "#.00".
  const std::string whole = fixed.starts_with('0') ? "" : fixed.substr(0, fixed.find('.'));

  const size_t whole_count = std::max(whole_places, whole.size());
  const size_t leading_zeros = whole_count - whole.size();
  // Goes before the first placeholder, so "$0" still starts with its "$". The insertion
  // invalidates the iterators above, so they must not be used after it.
  pattern.insert(first_digit, whole_count - whole_places, {Element::Kind::Digit, '#'});
  // 1234.5 under "0.00" gains three placeholders and gives the text "123450" with 4 whole digits.
  // Significance ends at 4 + 1, so the last 0 is left to its placeholder. With no decimals but
  // zeros the search fails, and npos + 1 wraps to 0.
  return {.text = std::string(leading_zeros, '0') + whole + fraction,
          .whole_count = whole_count,
          .first_significant = leading_zeros,
          .end_significant = whole_count + (fraction.find_last_not_of('0') + 1)};
}

// Builds a layout from left to right.
class Row {
 public:
  explicit Row(CharWidthTable widths) : widths_(widths) {}

  void Add(char character) { Add(character, WidthOf(character)); }
  void AddBlankFor(char character) { Add(' ', WidthOf(character)); }

  void AddZero(char placeholder) {
    if (placeholder == '0') Add('0');
    if (placeholder == '?') AddBlankFor('0');
  }

  void MarkFill(char character) {
    // The first fill wins. One of width 0 does not count, which also keeps Finish from dividing by
    // 0.
    if (fill_width_ > 0) return;
    fill_position_ = layout_.text.size();
    fill_character_ = character;
    fill_width_ = WidthOf(character);
  }

  NumberLayout Finish(int available_width) {
    if (const int used = layout_.TotalWidth(); fill_width_ > 0 && available_width > used) {
      // With 40 units left and a character 7 wide, 5 are put in and 5 units stay empty.
      const int count = std::min((available_width - used) / fill_width_, kMaxFillCount);
      layout_.text.insert(fill_position_, count, fill_character_);
      // Text and widths grow at the same index, as each character must keep its own width.
      layout_.widths.insert(layout_.widths.begin() + fill_position_, count, fill_width_);
    }
    return std::move(layout_);
  }

 private:
  // A plain char may be negative above 127 and would index outside the table.
  int WidthOf(char character) const { return widths_[static_cast<unsigned char>(character)]; }

  void Add(char character, int width) {
    layout_.text += character;
    layout_.widths.push_back(width);
  }

  CharWidthTable widths_;
  NumberLayout layout_;
  size_t fill_position_ = 0;
  char fill_character_ = 0;
  int fill_width_ = 0;
};

// Adds the digits to the row with all that the pattern puts around them. A thousands separator of 0 is left out.
void MergeMaskLiterals(Row& row, const Pattern& pattern, const Digits& digits, NumberSeparators separators) {
  size_t index = 0;
  for (const auto [kind, character] : pattern) {
    switch (kind) {
      case Element::Kind::Digit:
        digits.IsSignificant(index) ? row.Add(digits.text[index]) : row.AddZero(character);
        if (separators.thousand && digits.EndsGroup(index)) row.Add(separators.thousand);
        ++index;
        break;
      case Element::Kind::Point:
        // Shown even when no decimal follows: 5 under "0.##" gives "5" and the separator.
        row.Add(separators.decimal);
        break;
      case Element::Kind::Literal:
        row.Add(character);
        break;
      case Element::Kind::Blank:
        row.AddBlankFor(character);
        break;
      case Element::Kind::Fill:
        row.MarkFill(character);
        break;
    }
  }
}

}  // namespace

int NumberLayout::TotalWidth() const {
  constexpr int64_t kWidest = 1 << 30;  // Leaves room for a coordinate to be added.
  // Summed in 64 bits and capped before the cast, so that long rows cannot overflow an int.
  return static_cast<int>(std::min(std::accumulate(widths.begin(), widths.end(), int64_t{0}), kWidest));
}

NumberLayout NUMBERFORMAT::Layout(double value, CharWidthTable widths, std::optional<int> available_width,
                                  const NumberSeparators& separators) const {
  Pattern elements = ParsePattern(pattern);
  // Scaling comes before rounding: 0.125 with scale 2 is fitted as 12.5.
  const Digits digits = FitDigits(ScaleByPowerOfTen(value, scale), elements);

  Row row(widths);
  MergeMaskLiterals(row, elements, digits, {separators.decimal, grouping ? separators.thousand : '\0'});
  // A width of 0 never exceeds the used one, so nothing is filled.
  return row.Finish(available_width.value_or(0));
}

void NUMBERFORMAT::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kMaskRecord) return false;
    records.ReadLength();
    scale = records.Read<int16_t>();
    grouping = records.Read<uint16_t>() == 1;
    colour = records.Read<COLORREF>();
    pattern = records.ReadCountedText();
    return true;
  });
}

void NUMBERFORMAT::Write(RECORDARCHIVE& records) const {
  records.WriteRecord(kMaskRecord, [&] {
    records.Write<int16_t>(scale);
    records.Write<uint16_t>(grouping);
    records.Write<COLORREF>(colour);
    records.WriteCountedText(pattern);
  });
}
