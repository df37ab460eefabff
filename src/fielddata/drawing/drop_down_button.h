#pragma once

#include "framework/base/geometry.h"

class CDC;

// The button of a list field, in logical units. It is not printed.
void DrawDropDownButton(CDC& dc, const CRect& rect);
