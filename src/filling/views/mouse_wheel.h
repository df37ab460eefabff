#pragma once

// The number of lines with which the system asks that a notch of the wheel turns a whole page.
inline constexpr int kWheelTurnsPage = -1;

// How many lines a notch of the wheel scrolls. The system is asked once, and again after `ResetWheelScrollLines`.
int GetWheelScrollLines();

// `amount` for each notch in `delta`, truncated, but at least `smallest` either way so that a fine wheel still moves.
int ScaleWheelDelta(int delta, int amount, int smallest);
