#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fielddata/text/draw_target.h"
#include "fielddata/text/text_layout.h"

// Room inside an object for the elements of its containers. What does not fit comes from the heap; what was taken from
// the room is given back only with the room.
class InlineRoom {
 public:
  void* Take(size_t bytes, size_t alignment) {
    const size_t start = (used_ + alignment - 1) / alignment * alignment;
    if (start + bytes > bytes_.size()) return nullptr;
    used_ = start + bytes;
    return bytes_.data() + start;
  }
  bool Holds(const void* pointer) const {
    const auto* byte = static_cast<const std::byte*>(pointer);
    return byte >= bytes_.data() && byte < bytes_.data() + bytes_.size();
  }

 private:
  alignas(std::max_align_t) std::array<std::byte, 2048> bytes_;
  size_t used_ = 0;
};

// Lets a standard container take its elements from an `InlineRoom`.
template <class T>
class RoomAllocator {
 public:
  using value_type = T;

  explicit RoomAllocator(InlineRoom& room) : room_(&room) {}
  template <class Other>
  RoomAllocator(const RoomAllocator<Other>& other) : room_(other.room()) {}

  T* allocate(size_t count) {
    if (void* place = room_->Take(count * sizeof(T), alignof(T))) return static_cast<T*>(place);
    return static_cast<T*>(::operator new(count * sizeof(T)));
  }
  void deallocate(T* elements, size_t) {
    if (!room_->Holds(elements)) ::operator delete(elements);
  }

  InlineRoom* room() const { return room_; }
  template <class Other>
  bool operator==(const RoomAllocator<Other>& other) const {
    return room_ == other.room();
  }

 private:
  InlineRoom* room_;
};

// A line as it appears on one target: its characters with their widths there, aligned in the box. The screen's widths
// differ a little from the printer's, by which the line was broken; the spaces take up what would not fit. Separators,
// the line break and the end mark all appear as spaces, so there is at least one character.
class LineText {
 public:
  // Characters of one format.
  struct Run {
    CHARFORMAT format;  // Without mixed members.
    size_t first;
    size_t count = 0;
  };

  LineText(const TEXTLAYOUT& layout, const TEXTLINE& line, const TEXTDRAWTARGET& target);
  LineText(const LineText&) = delete;  // Its members keep their elements in it.
  LineText& operator=(const LineText&) = delete;

  std::span<const Run> GetRuns() const { return runs_; }
  std::string_view GetCharacters() const { return characters_; }
  std::span<const int> GetWidths() const { return widths_; }
  // The left edge of the character with that index; one index further gives the right edge of the line.
  int GetEdge(size_t index) const { return edges_[index]; }

  // Positions before and behind the line give its edges.
  int GetXOfPosition(size_t position) const;
  // The position of the character under x, or of the nearest one.
  size_t GetPositionAtX(int x) const;

 private:
  void BuildText(const TEXTLAYOUT& layout, const TEXTLINE& line, const TEXTDRAWTARGET& target);
  int ApplyLineAlignment(const TEXTLAYOUT& layout, const TEXTLINE& line);
  bool SpreadOverSpaces(size_t first, size_t end, int amount);
  size_t IndexOf(size_t position) const;

  template <class T>
  using Vector = std::vector<T, RoomAllocator<T>>;

  // A line is built for every line that is drawn, and most lines are short: their members take no memory of the heap.
  InlineRoom room_;
  Vector<Run> runs_{RoomAllocator<Run>(room_)};
  std::basic_string<char, std::char_traits<char>, RoomAllocator<char>> characters_{RoomAllocator<char>(room_)};
  Vector<size_t> positions_{RoomAllocator<size_t>(room_)};
  Vector<int> widths_{RoomAllocator<int>(room_)};
  Vector<int> edges_{RoomAllocator<int>(room_)};
};
