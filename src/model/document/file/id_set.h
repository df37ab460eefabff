#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// A set of ids that is filled first and asked afterwards: it is sorted by the first question after an addition.
class IDSET {
 public:
  void Add(uint32_t id) {
    ids_.push_back(id);
    sorted_ = false;
  }

  void Free() { *this = {}; }

  bool Contains(uint32_t id) {
    if (!sorted_) std::sort(ids_.begin(), ids_.end());
    sorted_ = true;
    return std::binary_search(ids_.begin(), ids_.end(), id);
  }

 private:
  std::vector<uint32_t> ids_;
  bool sorted_ = true;
};
