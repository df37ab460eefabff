#pragma once

#include "framework/base/geometry.h"

class DRAWCONTEXT;

// Outlines the printable area on every side that has a margin, with ticks that point outward from its corners.
void DrawMarginGuides(DRAWCONTEXT& context, const CRect& printable);
