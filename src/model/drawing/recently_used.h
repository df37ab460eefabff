#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <utility>

// A small cache that forgets its least recently used value when it is full.
template <typename Key, typename Value, size_t kCapacity>
class RecentlyUsed {
 public:
  // The value of `key`, which `make` supplies if it is not here. Valid until it is forgotten.
  template <typename Make>
  const Value& Get(const Key& key, Make make) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](auto& entry) { return entry.first == key; });
    if (found != entries_.end()) {
      entries_.splice(entries_.begin(), entries_, found);
    } else {
      entries_.emplace_front(key, make());
      if (entries_.size() > kCapacity) entries_.pop_back();
    }
    return entries_.front().second;
  }

  void Clear() { entries_.clear(); }

 private:
  std::list<std::pair<Key, Value>> entries_;  // Most recently used first.
};
