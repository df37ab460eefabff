// Damage that knows how tagged records are framed, and nothing of what they hold.

#include <algorithm>
#include <bit>
#include <map>

#include "model/records/record_archive.h"
#include "mutation/damage.h"

namespace {

// A record, or a group with all that is in it.
struct Element {
  // Short records have a two-byte length. The others have four bytes there: one 32-bit length, or
  // the two 16-bit factors of an array.
  bool IsShortRecord() const { return tag >= kFirstRecordTag && tag < kLongRecord; }

  RecordTag tag;
  // The tag of the group directly around it, or kEndOfGroup when there is none.
  RecordTag group;
  // The tag is at `begin`, and `payload` comes after the tag and any length. `end` is one past the
  // last byte, which for a group is its end mark.
  size_t begin;
  size_t payload;
  size_t end;
};
using Elements = std::vector<Element>;

// Those that are whole, up to the end of the first outermost group.
Elements FindElements(ByteSpan bytes) {
  Elements elements;
  Elements open;
  for (size_t at = 0; at < bytes.size();) {
    Element element{bytes[at], open.empty() ? kEndOfGroup : open.back().tag, at, at + 1, at + 1};
    uint64_t length = 0;
    if (element.tag == kEndOfGroup) {
      // The outermost group is never listed itself, so no damage picks it as a whole.
      if (open.size() <= 1) break;
      element = open.back();
      open.pop_back();
      element.end = ++at;
      // A group is listed when it closes, so after everything inside it and before the groups
      // around it. DamageStructure relies on this to find the innermost parent.
      elements.push_back(element);
      continue;
    }
    if (element.tag < kFirstRecordTag) {
      open.push_back(element);
      ++at;
      continue;
    }
    if (element.tag == kLongRecord) {
      length = Peek<uint32_t>(bytes, at + 1);
    } else if (element.tag == kArrayRecord) {
      // Widened first, since 65535 * 65535 doesn't fit in an int.
      length = uint64_t{Peek<uint16_t>(bytes, at + 1)} * Peek<uint16_t>(bytes, at + 3);
    } else {
      length = Peek<uint16_t>(bytes, at + 1);
    }
    element.payload += element.IsShortRecord() ? 2 : 4;
    // A record that claims more than is left ends the walk, and the groups still open are not
    // listed.
    if (element.payload + length > bytes.size()) break;
    at = element.end = element.payload + length;
    elements.push_back(element);
  }
  return elements;
}

// All the elements that have one tag in one kind of group. A rare sort is as likely as a common one.
Elements PickSort(const Elements& elements, bool records, Dice& dice) {
  std::map<std::pair<RecordTag, RecordTag>, Elements> sorts;
  for (const Element& element : elements) {
    if ((element.tag >= kFirstRecordTag) == records) sorts[{element.group, element.tag}].push_back(element);
  }
  // Without any element of the wanted sort this falls back to all of them, so callers may get
  // groups where they asked for records.
  return sorts.empty() ? elements : std::next(sorts.begin(), dice.Below(sorts.size()))->second;
}

std::span<uint8_t> PayloadOf(Bytes& bytes, const Element& element) {
  return std::span(bytes).subspan(element.payload, element.end - element.payload);
}

Bytes CopyOf(const Bytes& bytes, const Element& element) {
  return {bytes.begin() + element.begin, bytes.begin() + element.end};
}

// Keeps the record's own length in step with the new payload. The groups around it end with a mark
// and store no length, so they need no change. The two factors of an array record stay as they
// were.
void ReplacePayload(Bytes& bytes, const Element& element, const Bytes& payload) {
  if (element.IsShortRecord()) Poke<uint16_t>(bytes, element.begin + 1, payload.size());
  if (element.tag == kLongRecord) Poke<uint32_t>(bytes, element.begin + 1, payload.size());
  Splice(bytes, element.payload, element.end, payload);
}

// Finds what looks like a count with its text. False when there is none.
bool ReplaceCountedText(Bytes& bytes, const Element& element, Dice& dice) {
  const ByteSpan old = PayloadOf(bytes, element);
  std::vector<size_t> counts;
  for (size_t at = 0; at + 2 < old.size(); ++at) {
    const size_t count = Peek<uint16_t>(old, at);
    // For example, 03 00 41 62 63 is a count of 3 with "Abc" behind it. Only the first character
    // is checked, so some numbers pass for counts too.
    if (count > 0 && at + 2 + count <= old.size() && old[at + 2] >= ' ' && old[at + 2] < 0x7F) counts.push_back(at);
  }
  if (counts.empty()) return false;
  const size_t at = dice.Pick(counts);
  const Bytes text = ToBytes(MakeHostileText(dice));
  Bytes payload(old.begin(), old.end());
  Poke<uint16_t>(payload, at, text.size());
  // The old length is read from the original, because the count in the copy has just been
  // overwritten.
  Splice(payload, at + 2, at + 2 + Peek<uint16_t>(old, at), text);
  ReplacePayload(bytes, element, payload);
  return true;
}

// Some of the records get the same damage, which then meets every kind of object.
void DamageFields(Bytes& bytes, const Elements& sort, Dice& dice) {
  const Element chosen = dice.Pick(sort);
  if (dice.OneIn(2) && ReplaceCountedText(bytes, chosen, dice)) return;
  const bool everywhere = dice.OneIn(3);
  const size_t seed = dice.Below(INT32_MAX);
  for (const Element& element : everywhere ? sort : Elements{chosen}) {
    // Starting again from one seed gives each record the same draws. DamageNumber works in place
    // and moves nothing, so the positions of the records after it stay right.
    Dice same(seed);
    do DamageNumber(PayloadOf(bytes, element), same);
    while (same.OneIn(3));
  }
}

// Rectangles get a turn of their own: one edge at a time seldom makes a huge one.
void DamagePlaces(Bytes& bytes, const Elements& elements, Dice& dice) {
  constexpr size_t kPlaceSize = 2 + sizeof(RECT);
  const size_t share = dice.Pick({1, 3, 10});
  const int32_t far_off = dice.Pick({0, 1, 16, 32767, 70000, 1 << 20, 1 << 24, INT32_MAX});
  for (const Element& element : elements) {
    // Places are known only by their size of 18 bytes, two and then four edges of four bytes, so
    // any other record of that size is hit as well.
    if (element.tag < kFirstRecordTag || element.end - element.payload != kPlaceSize || !dice.OneIn(share)) continue;
    for (size_t edge = 0; edge < 4; ++edge) {
      // The first two edges mostly go negative and the last two positive, which pushes the
      // rectangle outwards: 1 << 24 makes it 33,554,432 wide. One time in eight the sign is turned
      // round.
      const int sign = (edge < 2) != dice.OneIn(8) ? -1 : 1;
      if (!dice.OneIn(3)) Poke<int32_t>(bytes, element.payload + 2 + 4 * edge, sign * far_off);
    }
  }
}

// `times` must be at least 1. The size is checked before each copy is added, so 300 copies of 300
// bytes stop at 134, which is 40,200 bytes.
Bytes Repeated(const Bytes& piece, size_t times) {
  constexpr size_t kMostBytes = 40000;
  Bytes all = piece;
  while (--times > 0 && all.size() < kMostBytes) all.insert(all.end(), piece.begin(), piece.end());
  return all;
}

void DamageStructure(Bytes& bytes, const Elements& elements, Dice& dice) {
  const bool of_record = dice.OneIn(3);
  const Element element = dice.Pick(PickSort(elements, of_record, dice));
  const Element other = dice.Pick(elements);
  // Copied before any splice, since that moves the bytes that `element` points at.
  const Bytes copy = CopyOf(bytes, element);
  switch (dice.Below(9)) {
    case 0:
    case 1:
      return Splice(bytes, element.begin, element.end, {});
    case 2:
      return Splice(bytes, element.end, element.end, Repeated(copy, dice.Pick({1, 1, 2, 300})));
    case 3:
      return Splice(bytes, other.begin, other.begin, copy);
    case 4:
      // An emptied group keeps its end mark, so that what follows it isn't drawn into it.
      return ReplacePayload(bytes, element, element.tag < kFirstRecordTag ? Bytes{kEndOfGroup} : Bytes());
    case 5:  // Within its group, it takes the place of another element or changes what it claims to be.
    case 6: {
      Elements siblings;
      // The element is among its own siblings, so there is always one to pick.
      std::ranges::copy_if(elements, std::back_inserter(siblings), [&](const Element& candidate) {
        return candidate.group == element.group && (candidate.tag < kFirstRecordTag) == (element.tag < kFirstRecordTag);
      });
      const Element sibling = dice.Pick(siblings);
      if (dice.OneIn(2)) return Poke<RecordTag>(bytes, element.begin, sibling.tag);
      return Splice(bytes, sibling.begin, dice.OneIn(2) ? sibling.begin : sibling.end, copy);
    }
    case 7: {  // In groups like those that it is in.
      const auto parent = std::ranges::find_if(
          elements, [&](const Element& group) { return group.begin < element.begin && group.end > element.end; });
      if (parent == elements.end()) return;
      const size_t depth = dice.Pick({1, 2, 250, 5000});
      // The end marks go in first, as they lie behind the element and leave `element.begin` right.
      // Each level opens two groups, hence two marks. Even 5000 levels take only 10,000 bytes of
      // opening tags, below the limit in Repeated, so the two sides match.
      Splice(bytes, element.end, element.end, Bytes(2 * depth, kEndOfGroup));
      return Splice(bytes, element.begin, element.begin, Repeated({parent->group, parent->tag}, depth));
    }
    default:  // Its tag or its length.
      return DamageNumber(std::span(bytes).subspan(element.begin, element.payload - element.begin), dice);
  }
}

// Tokens are stored back to front: the high byte of a code comes first, and its operand before it.
void DamageTokens(Bytes& tokens, Dice& dice) {
  constexpr uint8_t kCodeMark = 0xCC;
  constexpr uint8_t kNumber = 0x41;
  constexpr uint8_t kField = 0x43;
  constexpr uint8_t kRange = 0x44;
  std::vector<size_t> codes;
  for (size_t at = 0; at + 1 < tokens.size(); ++at) {
    // The same byte inside an operand is taken for a mark as well.
    if (tokens[at] == kCodeMark) codes.push_back(at);
  }
  if (codes.empty() || dice.OneIn(8)) return DamageBytes(tokens, dice);

  const size_t at = dice.Pick(codes);
  const uint8_t code = tokens[at + 1];
  if (dice.OneIn(8)) {
    // Repeats the run from this code up to a later one. If the second pick isn't later, the run is
    // empty and nothing changes.
    const size_t end = std::max(at, dice.Pick(codes));
    Splice(tokens, at, end, Repeated(Bytes(tokens.begin() + at, tokens.begin() + end), dice.Pick({2, 300})));
  } else if (code == kNumber && at >= sizeof(double)) {
    // The number's eight bytes lie before the mark with the highest first, hence the swap: 1.0 is
    // 3F F0, six zeros, CC 41.
    Poke<uint64_t>(tokens, at - sizeof(double), __builtin_bswap64(std::bit_cast<uint64_t>(PickHostileNumber(dice))));
  } else if ((code == kField || code == kRange) && at >= 3) {
    // A range has two fields, with their bytes three and one before the mark; a single field has
    // only the nearer one.
    const size_t id = at - (code == kRange && dice.OneIn(2) ? 3 : 1);
    tokens[id] = dice.Below(24);
  } else {
    tokens[at + 1] = dice.OneIn(2) ? dice.Between(0x51, 0x86) : dice.Between(0x01, 0x1E);
  }
}

}  // namespace

// Of twenty ways, one damages plain bytes, two the places, five the structure and twelve the
// fields. Contents without a whole element can only get the plain damage.
void DamageRecords(Bytes& bytes, Dice& dice) {
  const Elements elements = FindElements(bytes);
  const size_t way = dice.Below(20);
  if (elements.empty() || way == 0) return DamageBytes(bytes, dice);
  if (way <= 2) return DamagePlaces(bytes, elements, dice);
  if (way <= 7) return DamageStructure(bytes, elements, dice);
  DamageFields(bytes, PickSort(elements, true, dice), dice);
}

void DamageFormulas(Bytes& contents, Dice& dice) {
  constexpr RecordTag kFormulaGroup = 'F';
  Elements records = FindElements(contents);
  // Only what lies directly in a formula group is kept. Contents without any are left unchanged.
  std::erase_if(records, [](const Element& element) { return element.group != kFormulaGroup; });
  if (records.empty()) return;
  const Element record = dice.Pick(records);
  const ByteSpan old = PayloadOf(contents, record);
  // The two kinds of record are told apart by size alone: two bytes are a field, anything else is
  // tokens.
  if (old.size() == sizeof(uint16_t)) return Poke<uint16_t>(contents, record.payload, dice.Below(24));  // Its field.
  Bytes tokens(old.begin(), old.end());
  do DamageTokens(tokens, dice);
  while (!dice.OneIn(3));
  // Goes through ReplacePayload so that the record's length fits the tokens, and the damage
  // reaches the formula code instead of breaking the framing.
  ReplacePayload(contents, record, tokens);
}
