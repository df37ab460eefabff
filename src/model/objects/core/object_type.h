#pragma once

#include <cstdint>

// The class of a form object. The value is the tag of its record in the form file.
enum class ObjectType : uint8_t {
  ActionButton = 13,
  Table = 15,
  Ellipse = 17,
  StraightLine = 18,
  Box = 19,
  Field = 20,
  Text = 21,
  FreeLine = 22,
  Ole = 23,
  Picture = 24,
  Header = 25,
  Cell = 26,
  GridLine = 27,
  EncryptButton = 31,
  Group = 33,
};

constexpr uint8_t TagOf(ObjectType type) { return static_cast<uint8_t>(type); }
