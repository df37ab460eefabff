/*
 * Presses a submit button in a browser window with queued mouse input and checks which releases
 * make it run. A run shows as an entry in `browser_->requests`, which `Runs` empties before the
 * press.
 */
#include "sample/form_builder.h"
#include "support/browser_test.h"

namespace {

constexpr CPoint kOnButton(2000, 1700);
constexpr CPoint kOffButton(5000, 4000);

class ButtonPressTest : public BrowserTest {
 protected:
  void SetUp() override {
    FormBuilder form;
    form.Button("Send", {1500, 1500, 3000, 1900}).Submit("http://example.com/order");
    form.Text("Name", {1500, 2500, 3000, 2800});
    form.Save(folder_ / "form.vlm");
    ASSERT_TRUE(browser_->Open(folder_ / "form.vlm"));
  }

  void Mouse(CPoint twips, DWORD flags = 0) { QueueMouse(browser_->view(), browser_->ViewPoint(twips), flags); }

  // Holds the button down during `meanwhile`, lets go at `release`, and answers whether the button ran.
  bool Runs(const std::function<void()>& meanwhile, CPoint release) {
    const HWND view = browser_->view();
    const CPoint release_point = browser_->ViewPoint(release);
    bool released = false;
    browser_->requests.clear();
    Mouse(kOnButton, MOUSEEVENTF_LEFTDOWN);
    // The steps are nested so that `meanwhile` acts on a button already held down, and the release
    // is queued after it.
    Later([&] {
      EXPECT_TRUE(GetCapture());
      meanwhile();
      Later([&] {
        QueueMouse(view, release_point, MOUSEEVENTF_LEFTUP);
        released = true;
      });
    });
    PumpUntil([&] { return released; });
    // `released` only says that the release was queued; this handles it before the capture and the
    // requests are checked.
    PumpMessages();
    EXPECT_FALSE(GetCapture());
    return !browser_->requests.empty();
  }
};

TEST_F(ButtonPressTest, OnlyAReleaseOverTheButtonRunsIt) {
  EXPECT_FALSE(Runs([] {}, kOffButton));
  EXPECT_FALSE(Runs([] { QueueKey(VK_ESCAPE, true), QueueKey(VK_ESCAPE, false); }, kOnButton));
  EXPECT_FALSE(Runs([] { ReleaseCapture(); }, kOnButton));
  // Leaving the button does not cancel the press if the pointer is back at the release.
  EXPECT_TRUE(Runs([&] { Mouse(kOffButton); }, kOnButton));
}

}  // namespace
