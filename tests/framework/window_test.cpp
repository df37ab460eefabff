/*
 * Drives real windows with messages and checks how CWnd hands them to handlers, gathers
 * invalidation and reaches its descendants, then how library calls delay deletion and how the
 * message loop treats a quit message. Most window tests use Probe, which records commands and
 * scroll positions and runs a function of the test on a key. Its message map extends that of CWnd,
 * and its PreTranslateMessage lets it swallow one chosen key.
 */
#include <gmock/gmock.h>

#include "framework/base/exception.h"
#include "framework/base/library_call.h"
#include "framework/windows/message_loop.h"
#include "support/dialogs.h"
#include "support/test_window.h"

namespace {

constexpr UINT kCommand = 100;

// A child window whose handlers a test supplies.
class Probe : public CWnd {
 public:
  explicit Probe(const CWnd& parent) { Create(nullptr, "", WS_VISIBLE, {0, 0, 50, 50}, parent.hwnd(), 1); }

  std::function<void()> on_key = [] {};
  UINT swallowed_key = 0;
  bool command_enabled = true;
  int commands = 0;
  int scroll_position = 0;

 private:
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map = CWnd::GetMessageMap().With({
        on::Command(kCommand, &Probe::OnRun),
        on::Update(kCommand, &Probe::OnUpdateRun),
    });
    return map;
  }
  bool PreTranslateMessage(MSG& message) override {
    return message.message == WM_KEYDOWN && message.wParam == swallowed_key;
  }
  // Runs a copy, because the function may delete this Probe and on_key with it, which would
  // destroy a closure while it is running.
  void OnKeyDown(UINT, UINT, UINT) override { std::function<void()>{on_key}(); }
  void OnVScroll(UINT, int position, HWND) override { scroll_position = position; }
  void OnRun() { ++commands; }
  void OnUpdateRun(CCmdUI& ui) { ui.Enable(command_enabled); }
};

TEST(Window, MayBeDeletedInsideItsOwnHandler) {
  const TestWindow parent;
  auto probe = std::make_unique<Probe>(parent);
  const HWND window = probe->hwnd();
  probe->on_key = [&] { probe.reset(); };
  probe->SetFocus();
  Press(VK_TAB);
  EXPECT_EQ(probe, nullptr);
  EXPECT_FALSE(IsWindow(window));
}

TEST(Window, ReportsAnExceptionInsteadOfLettingItReachTheHost) {
  const TestWindow parent;
  Probe probe(parent);
  probe.on_key = [] { throw CArchiveException(); };
  // Set up before the key is sent, as the message is reported while SendMessage is still running.
  ExpectMessage("Unexpected file format.");
  probe.SendMessage(WM_KEYDOWN, 'A');
}

TEST(Window, OffersInputToItsParentsFirst) {
  const TestWindow top;
  Probe outer(top);
  // Without the cast this would choose the copy constructor instead of making a child of outer.
  Probe inner(static_cast<CWnd&>(outer));
  int keys = 0;
  inner.on_key = [&] { ++keys; };
  outer.swallowed_key = VK_F1;
  inner.SetFocus();
  Press(VK_F1);
  Press(VK_F2);
  // Outer swallows F1 before inner sees it, so F2 alone is counted.
  EXPECT_EQ(keys, 1);
}

TEST(Window, DropsADisabledCommandAndKeepsScrollPositionsSigned) {
  const TestWindow parent;
  Probe probe(parent);
  probe.SendMessage(WM_COMMAND, kCommand);
  probe.command_enabled = false;
  probe.SendMessage(WM_COMMAND, kCommand);
  EXPECT_EQ(probe.commands, 1);

  // The position travels in the high word as 0xFFF8, which would read as 65528 if it were not
  // taken as signed.
  probe.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, -8));
  EXPECT_EQ(probe.scroll_position, -8);
}

TEST(Window, PassesOnTheGatheredInvalidationWhenTheGatheringEnds) {
  const TestWindow parent;
  Probe probe(parent);
  const auto update = [&] {
    CRgn region(CreateRectRgn(0, 0, 0, 0));
    GetUpdateRgn(probe.hwnd(), region, FALSE);
    return region;
  };
  // A new visible window has an area to paint already, which would mix with what the test
  // invalidates.
  ValidateRect(probe.hwnd(), nullptr);

  probe.BeginGatheringInvalidation();
  probe.InvalidateRect({1, 1, 5, 5}, false);
  probe.InvalidateRect({20, 20, 30, 25});
  EXPECT_FALSE(GetUpdateRect(probe.hwnd(), nullptr, FALSE));
  probe.EndGatheringInvalidation();
  // The two areas must arrive as they are, not as the rectangle from 1, 1 to 30, 25 that encloses
  // both.
  const CRgn expected(CreateRectRgn(1, 1, 5, 5));
  const CRgn second(CreateRectRgn(20, 20, 30, 25));
  CombineRgn(expected, expected, second, RGN_OR);
  EXPECT_TRUE(EqualRgn(update(), expected));

  // Afterwards an area goes straight to the window, and a gathering of nothing invalidates nothing.
  ValidateRect(probe.hwnd(), nullptr);
  probe.InvalidateRect({2, 2, 4, 4});
  EXPECT_TRUE(GetUpdateRect(probe.hwnd(), nullptr, FALSE));
  ValidateRect(probe.hwnd(), nullptr);
  probe.BeginGatheringInvalidation();
  probe.EndGatheringInvalidation();
  EXPECT_FALSE(GetUpdateRect(probe.hwnd(), nullptr, FALSE));
}

TEST(Window, SendsToItsOwnDescendantsEachBeforeItsChildrenTopFirst) {
  constexpr UINT kCall = WM_APP + 1;
  struct Recorder : CWnd {
    Recorder(HWND parent, int number, std::vector<int>& calls) : number(number), calls(calls) {
      Create(nullptr, "", WS_VISIBLE, {0, 0, 10, 10}, parent, number);
    }
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
      if (message == kCall) calls.push_back(number);
      return CWnd::WindowProc(message, wparam, lparam);
    }
    int number;
    std::vector<int>& calls;
  };
  const TestWindow top;
  std::vector<int> calls;
  const Recorder lower(top.hwnd(), 1, calls);
  const Recorder upper(top.hwnd(), 2, calls);
  const Recorder inner(upper.hwnd(), 3, calls);
  // Sets the order explicitly, so that upper and its child come before lower although lower was
  // made first.
  SetWindowPos(upper.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // A window with no CWnd behind it must be passed over without harm.
  CreateWindow("STATIC", "", WS_CHILD, 0, 0, 1, 1, lower.hwnd(), nullptr, nullptr, nullptr);  // Not ours.
  top.SendMessageToDescendants(kCall);
  EXPECT_THAT(calls, testing::ElementsAre(2, 3, 1));
}

TEST(LibraryCall, KeepsARetiredObjectUntilTheOutermostCallReturns) {
  struct SelfOwned : CObject {
    explicit SelfOwned(bool& deleted) : deleted(deleted) {}
    ~SelfOwned() override { deleted = true; }
    using CObject::DeleteLater;
    bool& deleted;
  };
  bool deleted = false;
  const Watched<SelfOwned> object = new SelfOwned(deleted);
  GuardedCall([&] {
    GuardedCall([&] { object->DeleteLater(); });
    // The watched pointer is cleared as soon as the object is retired, although the object exists
    // until the outer call returns.
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_FALSE(deleted);
  });
  EXPECT_TRUE(deleted);
}

TEST(MessageLoop, LeavesTheHostsQuitMessageForTheHost) {
  PostQuitMessage(7);
  EXPECT_FALSE(PumpWaitingMessages());
  MSG message{};
  // The quit message must still be there with its code. Removing it here also keeps it from ending
  // a loop in a later test.
  EXPECT_TRUE(PeekMessage(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 7u);
}

}  // namespace
