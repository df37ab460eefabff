#pragma once

#include <string>
#include <string_view>

// The formula of a cell in row `source_row` (counted from 1) of `table`, as it reads `offset` rows further down.
// References into that table move along, unless they reach below the source row.
std::string AdjustRowReferences(std::string_view formula, std::string_view table, int source_row, int offset);
