#include "formula/functions/angle_reduction.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

// The bits of 2/pi after the point, 32 to a word, the first word first: enough for the largest double.
constexpr uint32_t kTwoOverPi[] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561,
    0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C, 0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484,
    0xE99C7026, 0xB45F7E41, 0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D, 0x7527BAC7, 0xEBE5F17B,
    0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08, 0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D,
};
constexpr int kWordBits = 32;

// How many words of 2/pi the mantissa is multiplied by. No double lies nearer than about 2^-62 to a multiple of a
// quarter turn, so the fraction needs 62 bits more than the 106 that it keeps; ten words give over 280.
constexpr int kWindowWords = 10;
constexpr int kProductWords = kWindowWords + 2;

constexpr DoubleDouble kHalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr double kEighthOfATurn = 0x1.921fb54442d18p-1;

constexpr int kMantissaBits = 52;
constexpr int kExponentOfUnitMantissa = 1075;  // A double is its 53-bit mantissa times 2 to its field less this.
constexpr int kSignificantBits = 53;
constexpr int kLargestExponentField = 2046;  // That of the largest finite double.

// The two bits above the point of a product count quarter turns within a whole turn.
constexpr int kQuarterTurnBits = 2;

// `count` bits of a number held in words least significant first, from bit `lowest` up; `count` is 53 at most.
uint64_t BitsOf(const uint32_t (&words)[kProductWords], int lowest, int count) {
  const auto word_at = [&](int index) -> uint64_t { return index < kProductWords ? words[index] : 0; };
  const int index = lowest / kWordBits;
  const int shift = lowest % kWordBits;
  uint64_t bits = (word_at(index) | word_at(index + 1) << kWordBits) >> shift;
  if (shift != 0) bits |= word_at(index + 2) << (2 * kWordBits - shift);
  return bits & ((uint64_t{1} << count) - 1);
}

// The bits as a double, which holds them exactly, times 2 to that power.
double Scaled(uint64_t bits, int exponent) {
  return static_cast<double>(static_cast<int64_t>(bits)) * PowerOfTwo(exponent);
}

}  // namespace

ReducedAngle ReduceAngle(double radians) {
  const double size = std::fabs(radians);
  if (size <= kEighthOfATurn) return {0, {radians, 0}};

  // size = mantissa * 2^exponent, and size * 2/pi counts quarter turns. Words of 2/pi before `first` only add
  // multiples of four quarter turns to the product, so they are left out.
  const uint64_t bits = std::bit_cast<uint64_t>(size);
  const uint64_t mantissa = (bits & ((uint64_t{1} << kMantissaBits) - 1)) | uint64_t{1} << kMantissaBits;
  const int exponent = static_cast<int>(bits >> kMantissaBits) - kExponentOfUnitMantissa;
  const int first = exponent >= kQuarterTurnBits ? (exponent - kQuarterTurnBits) / kWordBits : 0;
  static_assert(std::size(kTwoOverPi) >=
                (kLargestExponentField - kExponentOfUnitMantissa - kQuarterTurnBits) / kWordBits + kWindowWords);

  // The whole product, least significant word first. Its bit `point` stands for one quarter turn.
  uint32_t product[kProductWords] = {};
  const uint32_t factor[2] = {static_cast<uint32_t>(mantissa), static_cast<uint32_t>(mantissa >> kWordBits)};
  for (int i = 0; i < kWindowWords; ++i) {
    const uint64_t word = kTwoOverPi[first + kWindowWords - 1 - i];
    uint64_t carry = 0;
    for (int j = 0; j < 2; ++j) {
      const uint64_t sum = word * factor[j] + product[i + j] + carry;  // Cannot pass 2^64 - 1.
      product[i + j] = static_cast<uint32_t>(sum);
      carry = sum >> kWordBits;
    }
    for (int k = i + 2; carry != 0; ++k) {
      const uint64_t sum = product[k] + carry;
      product[k] = static_cast<uint32_t>(sum);
      carry = sum >> kWordBits;
    }
  }
  const int point = kWordBits * (first + kWindowWords) - exponent;

  // From a half quarter turn up, count the next quarter turn and keep the (negative) way back to it: in two's
  // complement, the bits below the point are then those of its size.
  int quarter_turns = static_cast<int>(BitsOf(product, point, kQuarterTurnBits));
  const bool past_half = BitsOf(product, point - 1, 1) != 0;
  if (past_half) {
    ++quarter_turns;
    uint64_t carry = 1;
    for (uint32_t& word : product) {
      const uint64_t sum = uint64_t{static_cast<uint32_t>(~word)} + carry;
      word = static_cast<uint32_t>(sum);
      carry = sum >> kWordBits;
    }
  }

  // The leading bit of the fraction, and 106 bits from it on.
  int lead = -1;
  for (int index = (point - 1) / kWordBits; index >= 0 && lead < 0; --index) {
    uint32_t word = product[index];
    if (const int below_point = point - kWordBits * index; below_point < kWordBits) word &= (1u << below_point) - 1;
    if (word != 0) lead = kWordBits * index + kWordBits - 1 - std::countl_zero(word);
  }
  DoubleDouble fraction;
  if (lead >= 0) {
    const int high_end = lead - kSignificantBits + 1;
    const int low_end = high_end - kSignificantBits;
    fraction = ExactSumOfOrdered(Scaled(BitsOf(product, high_end, kSignificantBits), high_end - point),
                                 Scaled(BitsOf(product, low_end, kSignificantBits), low_end - point));
  }
  DoubleDouble rest = fraction * kHalfPi;
  if (past_half) rest = -rest;

  quarter_turns %= kQuarterTurnsInATurn;
  if (radians < 0) return {(kQuarterTurnsInATurn - quarter_turns) % kQuarterTurnsInATurn, -rest};
  return {quarter_turns, rest};
}
