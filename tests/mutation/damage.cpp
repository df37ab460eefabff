/*
 * Turns valid bytes into damaged ones by overwriting numbers with extremes, moving or cutting
 * stretches, and inserting awkward text. The general functions work on bytes of any kind; those
 * for fonts and values first find the structure, aim at one part of it, and fall back on general
 * damage from time to time. All choices come from the dice, so the same seed and input give the
 * same result. Changing the order or number of rolls therefore changes what an old seed produces.
 */
#include "mutation/damage.h"

#include <cfloat>
#include <cmath>

#include "fielddata/text/format_codes.h"

namespace {

constexpr uint8_t kHostileBytes[] = {0, 1, 2, 3, 4, 5, 6, 7, '\t', '\n', '\r', 0x1A, 0x1B, ' ', 0x7F, 0x80, 0xFE, 0xFF};
constexpr uint16_t kHostileWords[] = {0,   1,   2,    3,    4,    15,    19,     20,     255,    256,    301,
                                      306, 900, 1800, 3599, 3600, 16384, 0x7FFE, 0x7FFF, 0x8000, 0xFFFE, 0xFFFF};
constexpr int32_t kHostileLongs[] = {0,     1,       -1,      32767,      -32768,    65536,     -65536,       1'000'000,
                                     -1000, 1 << 24, 1 << 30, -(1 << 30), INT32_MAX, INT32_MIN, INT32_MIN + 1};
constexpr double kHostileDoubles[] = {0,           -0.0,     0.5,       -1,     1.9,    2,         59.99999, 60,
                                      65380.99999, 65381,    65536,     1e9,    -1e9,   3e9,       -3e9,     1e15,
                                      1e19,        -1e19,    1e100,     -1e100, 1e-9,   1e308,     DBL_MAX,  -DBL_MAX,
                                      DBL_MIN,     HUGE_VAL, -HUGE_VAL, NAN,    5e-324, INT32_MAX, INT32_MIN};
constexpr const char* kHostileWordsOfText[] = {
    " ",    "\t",    "\r",    "\n",   "\r\n",  "\x1A", "\x1B",     "\x1BT",      "\xFF",  "W",   "word ", "9",
    "0",    "#",     "?",     ".",    ",",     "-",    "%",        "%s%n",       "%1",    "*",   "*x",    "_",
    "\\",   "\"",    ";",     "/",    ":",     "[",    "]",        "[1..2]",     "&",     "d",   "mmmm",  "yyyy",
    "h:mm", "AM/PM", "1e308", "-1.5", "12/31", "..\\", "1/1/9999", "2147483648", "Arial", "Name"};

std::string MakeHostileCode(Dice& dice) {
  // Letters that are repeated here are picked more often: P has 3 chances in 15.
  const char letter = dice.Pick(std::string_view("BI/UTTPPPrgbdOx"));
  if (dice.OneIn(6)) return std::string("\x1BT") + dice.Pick({"Courier New", "", "No such face"}) + '\x1B';
  // The remainder keeps the operand below 65025, so 0xFFFF becomes 510.
  std::string code = EncodeFormatCode(CodeLetter{letter}, dice.Pick(kHostileWords) % (255 * 255));
  if (dice.OneIn(4)) {
    const size_t place = dice.Below(code.size());
    code[place] = dice.Pick(kHostileBytes);
  }
  // The new length is less than the old one and can be 0.
  if (dice.OneIn(8)) code.resize(dice.Below(code.size()));
  return code;
}

template <class T, class Extremes>
void DamageAs(std::span<uint8_t> bytes, Dice& dice, const Extremes& extremes) {
  if (bytes.size() < sizeof(T)) return;
  // The check above keeps this subtraction from wrapping. The last place that fits is included: a
  // 4-byte number in 10 bytes can start at 0 to 6.
  size_t offset = dice.Below(bytes.size() - sizeof(T) + 1);
  // Clearing the lowest bit can only lower the offset, so the number still fits.
  if (sizeof(T) > 1 && !dice.OneIn(4)) offset &= ~size_t{1};  // Most fields stand at even offsets.
  const T nudged = Peek<T>(bytes, offset) + dice.Between(-4, 4);
  // One time in four the old number moves by up to 4, wrapping at its width, so that 0 less 1
  // becomes 0xFFFF in 16 bits. Otherwise it is mostly an extreme, and now and then any 16-bit
  // number, which a single byte cuts to its low 8 bits.
  Poke<T>(bytes, offset, dice.OneIn(4) ? nudged : dice.OneIn(8) ? dice.Below(0x10000) : dice.Pick(extremes));
}

// Holds offsets into the bytes, which go stale past the point where something is inserted or
// removed. For an entry at 20 with a name of 5 characters, the type is at 20 + 2 + 5 + 1 = 28, the
// length at 30 and the data at 34.
struct ValueEntry {
  size_t name;
  size_t type;  // The length and the data follow.
  size_t end;

  size_t length() const { return type + sizeof(uint16_t); }
  size_t data() const { return length() + sizeof(uint32_t); }
};

std::vector<ValueEntry> FindValueEntries(ByteSpan bytes) {
  constexpr size_t kFirstEntry = 20;
  std::vector<ValueEntry> entries;
  // Each step advances by at least 9 bytes, and reads past the end give 0, so the walk ends on
  // damaged input too. The first entry that does not fit stops it.
  for (ValueEntry entry{kFirstEntry, 0, 0};; entry.name = entry.end) {
    entry.type = entry.name + sizeof(uint16_t) + Peek<uint16_t>(bytes, entry.name) + 1;
    const uint32_t length = Peek<uint32_t>(bytes, entry.length());
    // The first test must come first, as it keeps the subtraction in the second from wrapping.
    if (entry.data() > bytes.size() || length > bytes.size() - entry.data()) return entries;
    entry.end = entry.data() + length;
    entries.push_back(entry);
  }
}

}  // namespace

void Splice(Bytes& bytes, size_t begin, size_t end, const Bytes& replacement) {
  // With `begin` equal to `end` this inserts, and with an empty replacement it cuts. The
  // replacement must not be `bytes` itself; callers pass copies.
  bytes.insert(bytes.erase(bytes.begin() + begin, bytes.begin() + end), replacement.begin(), replacement.end());
}

std::string MakeHostileText(Dice& dice) {
  constexpr size_t kLongest = 32000;
  std::string text;
  for (size_t pieces = dice.Below(9); pieces > 0; --pieces) {
    const std::string piece = dice.OneIn(3) ? MakeHostileCode(dice) : dice.Pick(kHostileWordsOfText);
    const int times = dice.OneIn(100) ? dice.Between(1000, kLongest) : dice.OneIn(6) ? dice.Between(2, 600) : 1;
    // The limit is checked before each addition, so the text can pass it by less than one piece.
    for (int i = 0; i < times && text.size() < kLongest; ++i) text += piece;
  }
  return text;
}

double PickHostileNumber(Dice& dice) { return dice.Pick(kHostileDoubles); }

void DamageNumber(std::span<uint8_t> bytes, Dice& dice) {
  // Half of all fields tried are neither bytes nor doubles of choice: 2 and 4 bytes have three
  // chances in eight each. Where the bytes are too few for a width, the next smaller one is tried,
  // and empty input stays as it is.
  const size_t width = dice.Pick({1, 2, 2, 2, 4, 4, 4, 8});
  if (width >= 8 && bytes.size() >= 8) {
    // Every second time the last 8 bytes are taken, otherwise any place where a double fits.
    const size_t offset = dice.OneIn(2) ? bytes.size() - 8 : dice.Below(bytes.size() - 7);
    Poke<double>(bytes, offset, PickHostileNumber(dice));
  } else if (width >= 4 && bytes.size() >= 4) {
    DamageAs<uint32_t>(bytes, dice, kHostileLongs);
  } else if (width >= 2 && bytes.size() >= 2) {
    DamageAs<uint16_t>(bytes, dice, kHostileWords);
  } else {
    DamageAs<uint8_t>(bytes, dice, kHostileBytes);
  }
}

void DamageBytes(Bytes& bytes, Dice& dice) {
  const size_t begin = dice.Below(bytes.size());
  const size_t end = std::min(bytes.size(), begin + 1 + dice.Below(dice.Pick({4, 64})));
  // Cases 0 to 3 change the length; the other eight of twelve overwrite a number in place.
  switch (dice.Below(12)) {
    case 0:
      return bytes.resize(begin);
    case 1:
      return Splice(bytes, begin, end, {});
    case 2: {
      const size_t target = dice.Below(bytes.size());
      return Splice(bytes, target, target, Bytes(bytes.begin() + begin, bytes.begin() + end));
    }
    case 3:
      return Splice(bytes, begin, begin, ToBytes(MakeHostileText(dice)));
    default:
      return DamageNumber(bytes, dice);
  }
}

void DamageFont(Bytes& font, Dice& dice) {
  constexpr size_t kTableCountAt = 4;
  constexpr size_t kDirectoryAt = 12;
  constexpr size_t kEntrySize = 16;
  const auto big_endian = [&](size_t at) {
    uint32_t value = 0;
    // Bytes past the end count as 0, so a cut font can still be searched.
    for (size_t i = 0; i < 4; ++i) value = value << 8 | (at + i < font.size() ? font[at + i] : 0);
    return value;
  };
  if (dice.OneIn(8)) return DamageBytes(font, dice);
  const size_t tables = big_endian(kTableCountAt) >> 16;
  // One choice more than there are tables: the last one stands for the header and directory. With
  // 10 tables that is the stretch from 0 to 12 + 10 * 16 = 172.
  const size_t table = dice.Below(tables + 1);
  const size_t entry = kDirectoryAt + table * kEntrySize;
  const size_t offset = table == tables ? 0 : std::min<size_t>(big_endian(entry + 8), font.size());
  const size_t length = table == tables ? entry : big_endian(entry + 12);
  // A directory entry may point outside the font. Offset and length are both limited to its size,
  // and an empty stretch is left alone.
  DamageNumber(std::span(font).subspan(offset, std::min(length, font.size() - offset)), dice);
}

void DamageValues(Bytes& bytes, Dice& dice) {
  const std::vector<ValueEntry> entries = FindValueEntries(bytes);
  if (entries.empty() || dice.OneIn(5)) return DamageBytes(bytes, dice);
  const ValueEntry entry = dice.Pick(entries);
  const std::string text = MakeHostileText(dice);
  switch (dice.Below(8)) {
    case 0:
      return Poke<uint16_t>(bytes, entry.type, dice.Below(9));
    case 1:
      // Repeats the entry right after itself, which gives two entries of the same name.
      return Splice(bytes, entry.end, entry.end, Bytes(bytes.begin() + entry.name, bytes.begin() + entry.end));
    case 2:
      // The count is changed along with the text, so the entries that follow are still found. The
      // byte between name and type is kept.
      Poke<uint16_t>(bytes, entry.name, text.size());
      return Splice(bytes, entry.name + sizeof(uint16_t), entry.type - 1, ToBytes(text));
    default:
      if (entry.end - entry.data() == sizeof(double) && !dice.OneIn(8))
        return Poke<double>(bytes, entry.data(), PickHostileNumber(dice));
      // A new length goes with the new data for the same reason.
      Poke<uint32_t>(bytes, entry.length(), text.size());
      return Splice(bytes, entry.data(), entry.end, ToBytes(text));
  }
}
