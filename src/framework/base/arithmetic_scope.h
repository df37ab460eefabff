#pragma once

#include <cstdint>

// 53-bit precision, rounding to nearest, every exception masked.
inline constexpr uint16_t kLibraryControlWord = 0x027F;

// Gives the floating-point unit the library's settings for as long as a call into the library lasts, and the caller's
// own back after it. On the 32-bit width arithmetic is x87, which rounds every result to the precision and in the
// direction that its control word names, and the host may have set those to anything. 53 bits and rounding to nearest
// make the results those of the 64-bit width; masked exceptions answer an overflow with infinity instead of a fault.
// The 64-bit width computes in SSE registers, but the C library's exponentials, logarithms, powers and roots use x87
// instructions on both widths, so it gets the same word and those functions give the same digits on both.
class ArithmeticScope {
 public:
  ArithmeticScope();
  ~ArithmeticScope();
  ArithmeticScope(const ArithmeticScope&) = delete;
  ArithmeticScope& operator=(const ArithmeticScope&) = delete;

 private:
  uint32_t caller_[7];  // The x87 environment: control word, status word with its sticky flags, tags and pointers.
};

// Gives the floating-point unit the library's control word again for a stretch of arithmetic: parsing, formatting,
// evaluating a formula, laying out or drawing. Foreign code runs inside our calls (the browser's window procedure, a
// hook in the process, a printer driver, the mail library, a shell extension in a file dialog) and may leave another
// precision, rounding or exception mask behind. Which call runs such code cannot be told, since a hook runs inside
// every call that sends a message; the stretches of arithmetic can. Clearing the exception flags on both sides keeps
// any that are pending from faulting when the new word is loaded, and ours from faulting in foreign code that unmasks
// them later. The caller's own word and flags come back when its call into the library ends.
class LibraryArithmetic {
 public:
  LibraryArithmetic() { asm volatile("fnclex\n\tfldcw %0" : : "m"(kLibraryControlWord) : "memory"); }
  ~LibraryArithmetic() { asm volatile("fnclex" : : : "memory"); }
  LibraryArithmetic(const LibraryArithmetic&) = delete;
  LibraryArithmetic& operator=(const LibraryArithmetic&) = delete;
};

// The value as a double in memory holds it. An x87 register may carry more digits, and a truncation or a comparison
// that must agree on every width has to see the double's.
inline double AsStored(double value) {
  asm("" : "+m"(value));
  return value;
}
