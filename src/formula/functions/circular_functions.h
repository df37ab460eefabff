#pragma once

// The sine, cosine and tangent of an angle in radians, each the double nearest the true value for every finite
// angle (the error before the last rounding is about 2^-100 of it), and the same bits on every width.
double Sine(double radians);
double Cosine(double radians);
double Tangent(double radians);
