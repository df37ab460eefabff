#pragma once

#include <cstdint>

// Gives the floating-point unit the library's settings for as long as a call into the library lasts, and the caller's
// own back after it. On the 32-bit width arithmetic is x87, which rounds every result to the precision and in the
// direction that its control word names, and the host may have set those to anything. 53 bits and rounding to nearest
// make the results those of the 64-bit width; masked exceptions answer an overflow with infinity instead of a fault.
class ArithmeticScope {
 public:
  ArithmeticScope();
  ~ArithmeticScope();
  ArithmeticScope(const ArithmeticScope&) = delete;
  ArithmeticScope& operator=(const ArithmeticScope&) = delete;

 private:
#if defined(__i386__)
  uint32_t caller_[7];  // The x87 environment: control word, status word with its sticky flags, tags and pointers.
#endif
};

// The value as a double in memory holds it. An x87 register may carry more digits, and a truncation or a comparison
// that must agree on every width has to see the double's.
inline double AsStored(double value) {
  asm("" : "+m"(value));
  return value;
}
