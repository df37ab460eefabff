// Numbers as the user meets them in writing: in the field being left, in what is submitted and in what is exported.

#include <string>

#include "resources/command_ids.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"

namespace {

constexpr char kServer[] = "http://example.com/order";
constexpr CRect kSubmitButton{6000, 720, 7500, 1120};
constexpr CRect kBigField{720, 720, 3600, 1080};
constexpr CRect kRateField = kBigField + CPoint(0, 720);

class NumberTexts : public BrowserTest {
 protected:
  void Open() {
    form_.Button("Send", kSubmitButton).Submit(kServer);
    form_.Save(folder_ / "form.vlm");
    ASSERT_TRUE(browser_->Open(folder_ / "form.vlm"));
  }

  std::string Submitted() {
    browser_->ClickPage(kSubmitButton.CenterPoint());
    return browser_->LastPostedPairs();
  }

  static void TypeOver(std::string_view text) {
    Press(VK_END);
    Press(VK_HOME, {VK_SHIFT});
    Type(text);
  }

  FormBuilder form_;
};

// Ten significant digits, however large or small the number; the fields keep their ten decimals.
TEST_F(NumberTexts, TheCommaSeparatedExportKeepsTenSignificantDigits) {
  form_.Number("Price", kBigField);
  form_.Number("Rate", kRateField);
  form_.Number("Drift", kRateField + CPoint(0, 720));
  form_.Number("Total", kRateField + CPoint(0, 1440)).Formula("Price*1000000");
  Open();
  Type("1234567.891234\t0.000000000012345\t-0.000123456789012\t");
  ExpectFileDialog(folder_ / "out.csv");
  browser_->SendCommand(ID_FILE_EXPORT);
  EXPECT_EQ(ReadWholeFile(folder_ / "out.csv"),
            "\"Price\",\"Rate\",\"Drift\",\"Total\"\r\n"
            "1234567.891,0.000000000012345,-0.000123456789,1234567891000\r\n");
  EXPECT_EQ(Submitted(), "price=1234567%2E891234&rate=0&drift=%2D0%2E0001234568&total=1234567891234");
}

}  // namespace
