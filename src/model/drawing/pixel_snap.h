#pragma once

#include "framework/base/geometry.h"
#include "framework/gdi/device_context.h"

// A point of a screen's mapping moved onto a whole pixel: DPtoLP(LPtoDP(point)), as GDI converts it. This program sets
// no world transform, so GDI converts each axis on its own, and the texts of a page start on a few lefts and tops, the
// same at every paint. Each conversion is a trip into the system, so the answers are kept while the mapping stays.
CPoint SnapToPixel(const CDC& dc, CPoint point);

void ReleasePixelSnaps();
