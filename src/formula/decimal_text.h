#pragma once

#include <string>
#include <string_view>

// The decimal number that starts the text, after any white space; 0 when there is none, infinity when it is too large.
// The point is "." in every locale.
double ReadLeadingDecimal(std::string_view text);

// A number as a formula shows it: "2.5" from 0.1 up to 1e20, otherwise "5.e-002". It reads back exactly.
std::string FormulaNumberText(double number);
