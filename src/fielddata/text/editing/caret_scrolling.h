#pragma once

#include "framework/base/geometry.h"

// How the caret's x has just changed.
enum class CaretDirection { Left, Still, Right };

// How far a view must scroll for an editor's caret to be seen. `box` is the editor's whole area and `visible` the part
// of it that shows. Everything is in twips.
CSize ScrollForCaret(const CRect& caret, CaretDirection direction, CSize box, const CRect& visible, int pixel);

// How far it scrolls while a selection is dragged to `pointer`.
CSize ScrollForDrag(CPoint pointer, CSize box, const CRect& visible, int pixel);
