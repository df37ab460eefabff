#include "formula/fake_form.h"

namespace {

// clang-format off

// The 32-bit width keeps intermediates in x87 registers, whose exponent reaches far beyond a double's, and whose
// numbers below the smallest normal double keep all their digits. Each expected text is what doubles compute, so a
// formula whose intermediate leaves the range of a double fails on both widths alike, and one that passes through the
// subnormal numbers loses the same digits on both. The C library's functions compute in x87 registers on both widths,
// and their last digit follows the control word.
TEST(DoubleRangeTest, EveryFunctionComputesWithDoublesOnEveryWidth) {
  constexpr char kOverflow[] = "#36015";
  const std::pair<std::string, std::string> cases[] = {
      // The largest and smallest doubles, and the numbers just beyond them.
      {"1.7976931348623157E308", "1.7976931348623157e+308"}, {"1.7976931348623159E308", kOverflow},
      {"-1.7976931348623157E308*1", "-1.7976931348623157e+308"}, {"1.7976931348623157E308+1E292", kOverflow},
      {"2.2250738585072014E-308", "2.2250738585072014e-308"}, {"4.9406564584124654E-324", "5e-324"},
      {"2.4703282292062328E-324", "5e-324"}, {"2.4703282292062327E-324", "0"}, {"4.9406564584124654E-324/2", "0"},
      {"1E308*10/100", kOverflow}, {"1E308%", "1e+306"},
      // An intermediate inside one function that a double cannot hold.
      {"FV(1E300,1E10,1)", kOverflow}, {"RADIANS(1E308)", kOverflow}, {"DEGREES(1E307)", kOverflow},
      {"SLN(1E308,-1E308,10)", kOverflow}, {"SYD(1E308,0,1E10,1)", kOverflow}, {"TERM(1E10,1E10,1E300)", kOverflow},
      {"TIME(1E308,0,0)", kOverflow}, {"VAR(9E153,-9E153)", kOverflow}, {"STD(9E153,-9E153)", kOverflow},
      {"SUM(-1E308,1E308,1E308)", kOverflow}, {"AVG(1E308,1E308)", kOverflow}, {"MOD(1E308,1E-10)", kOverflow},
      {"CTERM(0.1,1E300,1E-10)", kOverflow}, {"RATE(1E300,1E-10,1)", kOverflow}, {"PMT(1E300,1E10,1)", kOverflow},
      {"PV(1,-0.5,2000)", kOverflow}, {"EXP(709.8)", kOverflow}, {"10^308*10", kOverflow},
      // An intermediate that overflows and that a min, a divisor, a power or a test of sign would turn back into a
      // plain number.
      {"DDB(1E308,0,5,1)", kOverflow}, {"DDB(1E308,0,5,2)", kOverflow}, {"DDB(1.7E308,0,1E6,1E5)", kOverflow},
      {"SYD(1,0,1E200,1)", kOverflow}, {"RATE(1,2,5E-324)", kOverflow}, {"RATE(1,1,5E-324)", kOverflow},
      {"PMT(1E308,10,1E-300)", kOverflow}, {"TERM(-1E10,1E10,1E300)", kOverflow},
      {"CTERM(0.1,-1E300,1E-10)", kOverflow},
      // An intermediate among the subnormal numbers, which have fewer digits.
      {"FV(1E-300,1E-10,1)", "1.0000000827403801e-300"}, {"VAR(1E-160,3E-160)", "1e-320"},
      {"SYD(1E-300,0,1E10,1E10)", "2e-320"}, {"TIME(0,0,1E-300)", "1.1574074074074074e-305"},
      // Each function at the edges of its range.
      {"EXP(709.78)", "1.7928227943945157e+308"}, {"EXP(-745)", "5e-324"}, {"EXP(-746)", "0"},
      {"LN(4.9406564584124654E-324)", "-744.4400719213812"}, {"LOG(1.7976931348623157E308)", "308.25471555991675"},
      {"SQRT(1.7976931348623157E308)", "1.3407807929942596e+154"},
      {"SQRT(4.9406564584124654E-324)", "2.2227587494850775e-162"},
      {"ABS(-1.7976931348623157E308)", "1.7976931348623157e+308"}, {"INT(-4.9406564584124654E-324)", "-1"},
      {"SIN(1E-300)", "1e-300"}, {"COS(4.9406564584124654E-324)", "1"}, {"TAN(4.9406564584124654E-324)", "5e-324"},
      {"ATAN(1.7976931348623157E308)", "1.5707963267948966"},
      {"ATAN2(4.9406564584124654E-324,1E308)", "1.5707963267948966"}, {"ATAN2(1E308,4.9406564584124654E-324)", "0"},
      {"ACOS(-1)", "3.141592653589793"}, {"ASIN(4.9406564584124654E-324)", "5e-324"},
      {"ROUND(1E300,15)", "1e+300"}, {"ROUND(1.7976931348623157E308,-15)", "1.7976931348623157e+308"},
      {"MOD(1.7976931348623157E308,3)", kOverflow}, {"DDB(1E300,0,1E300,1E300)", "0.2706705664732254"},
      {"PMT(1E308,-0.5,1)", "5e+307"},
      {"PV(1E308,1E10,1)", "9.999999999e+297"}, {"MAX(1.7976931348623157E308,-1E308)", "1.7976931348623157e+308"},
      {"MIN(4.9406564584124654E-324,0)", "0"}, {"DATE(1.7976931348623157E308,1,1)", "#101"},
      {"HOUR(65380.99999999999)", "24"}, {"SECOND(1E-300)", "0"},
  };
  EXPECT_EQ(DifferingResults(cases), "");
}

// clang-format on

}  // namespace
