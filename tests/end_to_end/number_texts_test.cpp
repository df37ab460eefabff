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

// Only what the user typed is held to the length and the decimals of a typed number. A default and a formula's result
// are written out in full, however long that is.
TEST_F(NumberTexts, AValueThatWasNotTypedIsNeverRefusedForItsText) {
  form_.Number("Big", kBigField).Default(1e100);
  form_.Number("Rate", kRateField).Decimals(2).Default(0.125);
  form_.Number("Twice", kRateField + CPoint(0, 720)).Formula("Big*2");
  Open();
  const std::string big = "1" + std::string(100, '0');
  const std::string twice = "2" + std::string(100, '0');
  const std::string posted = "big=" + big + "&rate=0%2E125&twice=" + twice;

  EXPECT_EQ(Submitted(), posted);  // Big is the current field when the form opens.
  Type("\t\t");
  EXPECT_EQ(Submitted(), posted);

  // What the user types is held to them.
  browser_->ClickPage(kRateField.CenterPoint());
  Press(VK_TAB, {VK_SHIFT});
  ExpectMessage("Invalid character for a number.");
  Type("1e5\t");
  TypeOver("5\t");
  ExpectMessage("Too many digits following decimal point");
  TypeOver("0.333\t");
  TypeOver("0.25\t");
  EXPECT_EQ(Submitted(), "big=5&rate=0%2E25&twice=10");
}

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
