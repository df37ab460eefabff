#include "support/failing_allocations.h"

#include <cstdlib>
#include <new>

namespace {

int failing = 0;

}  // namespace

FailingAllocations::FailingAllocations() { ++failing; }

FailingAllocations::~FailingAllocations() { --failing; }

// The other forms of `new` come here too, and the runtime's `delete` frees what this takes.
void* operator new(std::size_t size) {
  if (failing > 0) throw std::bad_alloc();
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
