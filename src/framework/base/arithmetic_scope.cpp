#include "framework/base/arithmetic_scope.h"

#if defined(__i386__)

namespace {

// 53-bit precision, rounding to nearest, every exception masked.
constexpr uint16_t kLibraryControlWord = 0x027F;

}  // namespace

// Storing the environment masks every exception, so nothing that the caller left pending can fault in between.
ArithmeticScope::ArithmeticScope() {
  asm volatile("fnstenv %0\n\tfldcw %1" : "=m"(caller_) : "m"(kLibraryControlWord) : "memory");
}

// The status flags go back too, so that an exception which the caller unmasks cannot fire later on one of ours.
ArithmeticScope::~ArithmeticScope() { asm volatile("fldenv %0" : : "m"(caller_) : "memory"); }

#else

// The 64-bit width computes in SSE registers, whose precision is fixed.
ArithmeticScope::ArithmeticScope() = default;
ArithmeticScope::~ArithmeticScope() = default;

#endif
