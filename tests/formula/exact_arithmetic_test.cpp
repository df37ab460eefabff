#include "formula/fake_form.h"

namespace {

// clang-format off

// Products and quotients below the normal doubles, where the x87 would round once to 53 bits and again as it stores
// the result. Each expected text is the exact result rounded once, computed with exact fractions.
TEST(ExactArithmeticTest, ProductsAndQuotientsBelowTheNormalRangeAreRoundedOnce) {
  const std::pair<std::string, std::string> cases[] = {
      {"3.641767938548012E-158*3.641767938548012E-158", "1.326247374e-315"},
      {"2.3307315479612755E-156*1.1653657392510922E-156", "2.71615469339e-312"},
      {"3.2679783016817175E-116*-5.649288732507466E-194", "-1.846175299776943e-309"},
      {"1.3061086797964711E-156*5.941497564861948E-153", "7.76024154045579e-309"},
      {"2.2518080225742888E-206*-6.866241436000522E-103", "-1.546145755051798e-308"},
      // A little more than half of the smallest subnormal, which 53 bits would make exactly half.
      {"2.4099198651028847E-181*1.0250665447337476E-143", "5e-324"},
      {"-2.4099198651028847E-181*1.0250665447337476E-143", "-5e-324"},
      {"-1.6906179229020928E-249/2.5066700116814007E59", "-6.744477394406116e-309"},
      {"3.101669499287452E-266/3.745986672294471E42", "8.279980071011933e-309"},
      {"-2.957373471585995E-235/1.4260530896246475E73", "-2.073817232403604e-308"},
      {"2.6345428519049913E-269/-3.1210591190518636E39", "-8.441182148146336e-309"},
      // Exact halves go to the even neighbour.
      {"1.5E-323/2", "1e-323"}, {"2.5E-323/2", "1e-323"},
      {"1.5389594109154109E-307%", "1.538959410915413e-309"},
      {"2.997704275117684E-307%", "2.99770427511768e-309"},
  };
  FakeForm form;
  const uint16_t result = form.Add("Result");
  std::string differences;
  for (const auto& [formula, expected] : cases) {
    ASSERT_EQ(form.Compile(result, formula), "") << formula;
    form.CalculateAll();
    const std::string value = form.ShortestNumberOf(result);
    if (value != expected) differences += formula + " gives " + value + ", not " + expected + "\n";
  }
  EXPECT_EQ(differences, "");
}

// clang-format on

}  // namespace
