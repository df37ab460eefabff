#pragma once

#include "framework/base/geometry.h"

class CControlBar;

// Follows the mouse with an outline of the bar until the button is released, then docks the bar where the outline
// touches a dock, or floats it. Ctrl keeps it afloat; Esc and the right button cancel.
void DragControlBar(CControlBar& bar, CPoint screen_start);

// Floats a docked bar where it floated last, and docks a floating one where it was docked last.
void ToggleDocking(CControlBar& bar);
