#pragma once

// Products and quotients of doubles rounded once, to the nearest double, on every width. The x87 of the 32-bit width
// rounds a result to 53 bits within its wider range of exponents and, when that falls below the normal doubles,
// again to the fewer digits of a subnormal as it is stored; these round such a result from its exact value instead.
// A normal result costs one comparison more than the plain operator.

double MultiplyDoubles(double a, double b);
double DivideDoubles(double dividend, double divisor);
