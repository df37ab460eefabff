#include "framework/base/arithmetic_scope.h"

// Storing the environment masks every exception, so nothing that the caller left pending can fault in between. Its
// flags are cleared as well, so that foreign code which unmasks an exception inside the call does not meet them.
ArithmeticScope::ArithmeticScope() {
  asm volatile("fnstenv %0\n\tfnclex\n\tfldcw %1" : "=m"(caller_) : "m"(kLibraryControlWord) : "memory");
}

// The status flags go back too, so that an exception which the caller unmasks cannot fire later on one of ours.
ArithmeticScope::~ArithmeticScope() { asm volatile("fldenv %0" : : "m"(caller_) : "memory"); }
