#include "filling/math_tool/row_references.h"

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

// Each of these consumes what it recognises at the start of `rest`.

bool Accept(std::string_view& rest, std::string_view expected) {
  if (!rest.starts_with(expected)) return false;
  rest.remove_prefix(expected.size());
  return true;
}

std::string_view Take(std::string_view& rest, size_t length) {
  const std::string_view taken = rest.substr(0, length);
  rest.remove_prefix(taken.size());
  return taken;
}

std::string_view TakeName(std::string_view& rest) {
  const auto end = std::ranges::find_if_not(rest, [](char c) { return c == '_' || IsCharAlphaNumeric(c); });
  return Take(rest, end - rest.begin());
}

std::string_view TakeLiteral(std::string_view& rest) {
  size_t end = 1;
  while (end < rest.size() && rest[end] != '"') end += rest[end] == '\\' ? 2 : 1;
  return Take(rest, end + 1);
}

std::optional<int> TakeRow(std::string_view& rest, int last_row) {
  int row = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), row);
  if (error != std::errc() || row < 0 || row > last_row) return std::nullopt;
  Take(rest, end - rest.data());
  return row;
}

// What follows a table's name, ".Column[n]" or ".Column[n..m]", with its rows moved.
std::optional<std::string> TakeMovedCells(std::string_view& rest, int source_row, int offset) {
  if (!Accept(rest, ".")) return std::nullopt;
  const std::string column(TakeName(rest));
  if (column.empty() || !Accept(rest, "[")) return std::nullopt;
  const std::optional<int> first = TakeRow(rest, source_row);
  if (!first) return std::nullopt;
  std::string rows = std::to_string(*first + offset);
  if (Accept(rest, "..")) {
    const int last = TakeRow(rest, source_row).value_or(0);
    if (*first == 0 || last == 0) return std::nullopt;
    rows += ".." + std::to_string(last + offset);
  }
  if (!Accept(rest, "]")) return std::nullopt;
  return "." + column + "[" + rows + "]";
}

}  // namespace

std::string AdjustRowReferences(std::string_view formula, std::string_view table, int source_row, int offset) {
  std::string result;
  for (std::string_view rest = formula; !rest.empty();) {
    const std::string_view name = TakeName(rest);
    if (name.empty()) {
      result += rest.front() == '"' ? TakeLiteral(rest) : Take(rest, 1);
      continue;
    }
    result += name;
    if (name != table) continue;
    std::string_view after = rest;
    if (const std::optional<std::string> cells = TakeMovedCells(after, source_row, offset)) {
      result += *cells;
      rest = after;
    }
  }
  return result;
}
