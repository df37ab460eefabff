// A value that is wider than its field, as a form's default or an imported value may be: the user can reach all of it
// and make it shorter in any way, but not wider.

#include <functional>
#include <string>

#include "sample/form_builder.h"
#include "support/browser_test.h"

namespace {

constexpr CRect kNameField{720, 720, 3600, 1080};
constexpr CRect kWordField = kNameField + CPoint(0, 720);
constexpr CRect kSendButton{6000, 720, 7500, 1120};
constexpr char kWide[] = "Greetings from the far end of a value that is much too wide";

std::string Posted(std::string name, const std::string& word = "") {
  for (size_t at = 0; (at = name.find(' ', at)) != std::string::npos;) name.replace(at, 1, "%20");
  return "name=" + name + (word.empty() ? "" : "&word=" + word);
}

class OverflowingValue : public BrowserTest {
 protected:
  OverflowingValue() {
    form_.Text("Name", kNameField).Default(kWide);
    form_.Text("Word", kWordField);
    form_.Button("Send", kSendButton).Submit("http://example.com/send");
    form_.Save(folder_ / "form.vlm");
  }

  // Near the left end, so that the caret starts in the first line of the value.
  void ClickName() { browser_->ClickPage({kNameField.left + 30, kNameField.CenterPoint().y}); }

  std::string Submitted() {
    browser_->ClickPage(kSendButton.CenterPoint());
    return browser_->LastPostedPairs();
  }

  FormBuilder form_;
};

void SelectFromStart(int characters) {
  for (int count = 0; count < characters; ++count) Press(VK_RIGHT, {VK_SHIFT});
}

// Each case starts with the caret in front of the value's first character.
TEST_F(OverflowingValue, CanBeReachedAndShortenedButNeverWidened) {
  const std::string wide = kWide;
  const std::string tail = wide.substr(9);  // After "Greetings".
  const struct {
    const char* what;
    std::function<void()> keys;
    std::string posted;
  } cases[] = {
      {"End", [] { Press(VK_END), Type("\b"); }, Posted(wide.substr(0, wide.size() - 1))},
      {"Ctrl+End", [] { Press(VK_END, {VK_CONTROL}), Type("\b"); }, Posted(wide.substr(0, wide.size() - 1))},
      {"Home from beyond the box", [] { Press(VK_END), Press(VK_RIGHT), Press(VK_HOME), Press(VK_DELETE); },
       Posted(wide.substr(1))},
      {"Shift+End, then a character over all but the first",
       [] { Press(VK_RIGHT), Press(VK_END, {VK_SHIFT}), Type("!"); }, Posted("G%21")},
      {"a character over a word", [] { SelectFromStart(9), Type("H"); }, Posted("H" + tail)},
      {"a shorter word typed over a word", [] { SelectFromStart(9), Type("Hi"); }, Posted("Hi" + tail)},
      {"a shorter word typed after deleting a word", [] { SelectFromStart(9), Press(VK_DELETE), Type("Hi"); },
       Posted("Hi" + tail)},
      {"the same word typed over it, and a character more", [] { SelectFromStart(9), Type("Greetings"), Type("x"); },
       Posted(wide)},
      {"a shorter word pasted over a word",
       [this] {
         browser_->ClickPage(kWordField.CenterPoint());
         Type("Hi"), Press(VK_HOME, {VK_SHIFT}), Press('C', {VK_CONTROL});
         ClickName();
         Press(VK_HOME), SelectFromStart(9), Press('V', {VK_CONTROL});
       },
       Posted("Hi" + tail, "Hi")},
      {"a character more", [] { Type("x"); }, Posted(wide)},
      {"a character more at the end", [] { Press(VK_END), Type("x"); }, Posted(wide)},
      {"a wider character over a narrower one", [] { SelectFromStart(1), Type("W"); }, Posted(wide)},
  };
  for (const auto& [what, keys, posted] : cases) {
    ASSERT_TRUE(browser_->Open(folder_ / "form.vlm"));
    ClickName();
    Press(VK_HOME);
    keys();
    EXPECT_EQ(Submitted(), posted) << what;
  }
}

}  // namespace
