#pragma once

#include <cstdint>

class FTABLE;

// What every cell, grid line and header knows of its place: its table, and a column and a row counted from 0.
class TablePiece {
 public:
  // The row of a piece that belongs to a whole column, and the reverse.
  static constexpr uint16_t kNoIndex = 0xFFFF;

  FTABLE* table() const { return table_; }
  uint16_t column() const { return column_; }
  uint16_t row() const { return row_; }

  void SetPosition(FTABLE* table, uint16_t column, uint16_t row) {
    table_ = table;
    column_ = column;
    row_ = row;
  }

 private:
  FTABLE* table_ = nullptr;
  uint16_t column_ = kNoIndex;
  uint16_t row_ = kNoIndex;
};
