#pragma once

// Ways to damage a valid input. Most keep its lengths and nesting right, so that the damage gets past the reader to the
// code that trusts what was read.

#include <cstring>
#include <string>

#include "framework/io/file.h"
#include "mutation/dice.h"

// Format codes, whole and broken, mask characters, digits, breaks and long runs.
std::string MakeHostileText(Dice& dice);
double PickHostileNumber(Dice& dice);

// Puts an extreme or a slightly wrong number of some width somewhere.
void DamageNumber(std::span<uint8_t> bytes, Dice& dice);
// That, or cuts, repeats or inserts a stretch.
void DamageBytes(Bytes& bytes, Dice& dice);

// A number in one table of a TrueType file or in its table directory, or what `DamageBytes` does to the whole file.
void DamageFont(Bytes& font, Dice& dice);

// Changes, drops, repeats, moves or nests tagged records and groups.
void DamageRecords(Bytes& bytes, Dice& dice);
// Changes the operations, operands and field ids of a form's stored formulas.
void DamageFormulas(Bytes& contents, Dice& dice);
// Changes the names, types and data of the entries of a values file.
void DamageValues(Bytes& bytes, Dice& dice);

// Both leave out what does not lie within the bytes.
template <class T>
T Peek(ByteSpan bytes, size_t offset) {
  T value{};
  if (offset + sizeof value <= bytes.size()) std::memcpy(&value, &bytes[offset], sizeof value);
  return value;
}
template <class T>
void Poke(std::span<uint8_t> bytes, size_t offset, std::type_identity_t<T> value) {
  if (offset + sizeof value <= bytes.size()) std::memcpy(&bytes[offset], &value, sizeof value);
}

void Splice(Bytes& bytes, size_t begin, size_t end, const Bytes& replacement);
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }
