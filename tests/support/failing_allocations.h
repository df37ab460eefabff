#pragma once

// While one of these lives, every `new` of this program throws std::bad_alloc, as it would once memory has run out.
class FailingAllocations {
 public:
  FailingAllocations();
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};
