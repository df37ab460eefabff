#pragma once

#include <cstdint>

// Leads every stored value. No data type is `Binary`: only database columns are.
enum class FieldType : uint16_t { None = 0, Text = 2, Memo = 3, Number = 4, Check = 5, Date = 6, Binary = 7 };

// Leads every stored definition of a data type. The numbers are not those of `FieldType`.
enum class StreamCode : uint8_t { None = 0, Number = 1, Date = 2, Text = 3, Check = 5, Memo = 6 };
