/*
 * Tests the bar that shows filling tips, the environment that owns it, and the dialog that edits a
 * tip's text and format. The tests work on a docked bar in a real frame and judge it by its
 * pixels, its text and the events that the environment records. The dialog writes into the bar's
 * editor, and the bar reports format changes back to the dialog through the environment's panel.
 */
#include "filling/tips/tip_window.h"

#include <gmock/gmock.h>

#include "browser/picture.h"
#include "fielddata/text/format_codes.h"
#include "filling/bars/toolbar.h"
#include "filling/tips/tip_context_dialog.h"
#include "filling/tips/tip_environment.h"
#include "framework/documents/frame_window.h"
#include "framework/windows/list_controls.h"
#include "resources/command_ids.h"
#include "resources/tips_ids.h"
#include "support/input.h"

namespace {

using Link = TIPWINDOW::Link;

constexpr COLORREF kPaper = RGB(255, 255, 220);

// The filler's environment, with an ear for what the filler ignores.
struct ListeningEnvironment : IFillTipEnvironment {
  void OnMore() override { events.push_back("more"); }
  void OnPriorPage() override { events.push_back("prior"); }
  void SetTipOfDay(int number) override { events.push_back("day " + std::to_string(number)); }
  CTipContextDlg* GetCharFormatPanel() const override { return panel; }

  std::vector<std::string> events;
  CTipContextDlg* panel = nullptr;
};

class TipBar : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame_->CreateEx(0, nullptr, "Tips", WS_POPUP | WS_VISIBLE, {20, 20, 620, 420}, nullptr));
    SetForegroundWindow(frame_->hwnd());
    // Docking is enabled before the environment creates its bar, which is to be docked in this
    // frame.
    frame_->EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(environment_.Create(*frame_, true));
    frame_->RecalcLayout();
    PumpMessages();
  }
  // The frame goes while the environment is still alive. The fixture destroys its window but does
  // not delete the object.
  void TearDown() override { frame_->DestroyWindow(); }

  TIPWINDOW& bar() { return *environment_.GetTipWindow(); }

  bool HasInk(const CRect& area) {
    // Painting that is still pending must happen first, or an old picture would be counted.
    PumpMessages();
    // There is ink as soon as one pixel of the area differs from the paper colour.
    return Picture::Of(bar().hwnd()).Count(kPaper, area) < area.Width() * area.Height();
  }

  CFrameWnd* frame_ = new CFrameWnd;
  ListeningEnvironment environment_;
};

TEST_F(TipBar, ShowsItsTextAndCloseAtTheBottomOfWhatCanBeSeen) {
  EXPECT_EQ(bar().GetWindowRect().Width(), 160);
  EXPECT_THAT(bar().GetText(), testing::StartsWith("Form Filling\n"));
  const CRect third_line(10, 45, 150, 55);
  EXPECT_TRUE(HasInk(third_line));

  const CRect close = *bar().GetButtonRect(Link::Close);
  // The link sits at the foot of the visible bar; the 20 pixels allow for the frame's border and
  // the gap below the text, within 2.
  EXPECT_NEAR(bar().ClientToScreen(close).bottom, frame_->GetWindowRect().bottom - 20, 2);
  EXPECT_TRUE(HasInk(close));
  // One link's height further up there is nothing, since no other link has been switched on.
  EXPECT_FALSE(HasInk(close - CPoint(0, 20)));

  environment_.SetTipText("Short");
  EXPECT_FALSE(HasInk(third_line));
  environment_.SetTipText("Short");
  // HasInk() has just emptied the update region, so an area found here would come from setting the
  // same text again.
  EXPECT_FALSE(GetUpdateRect(bar().hwnd(), nullptr, FALSE));
}

TEST_F(TipBar, RedrawsItsLinksWhenTheFrameCutsItOffElsewhereAndOnlyThen) {
  PumpMessages();
  // A layout that changes nothing must not cause a repaint.
  frame_->RecalcLayout();
  EXPECT_FALSE(GetUpdateRect(bar().hwnd(), nullptr, FALSE));

  // A bar docked at the bottom shortens the side dock, and the frame keeps its size.
  const CRect close = *bar().GetButtonRect(Link::Close);
  QLToolBar strip;
  strip.Create(frame_->hwnd(), WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_TOOLBAR);
  strip.AddButton(ID_EDIT_CUT);
  strip.EnableDocking(CBRS_ALIGN_BOTTOM);
  frame_->DockControlBar(strip, AFX_IDW_DOCKBAR_BOTTOM);
  const CRect moved = *bar().GetButtonRect(Link::Close);
  // The link has moved up by at least its own height, so ink found there has been newly drawn.
  EXPECT_LE(moved.bottom, close.top);
  EXPECT_TRUE(HasInk(moved));
}

TEST_F(TipBar, CloseHidesItAndTheCommandBringsItBack) {
  Click(bar().hwnd(), bar().GetButtonRect(Link::Close)->CenterPoint());
  EXPECT_FALSE(environment_.IsTipVisible());
  environment_.ToggleVisible(*frame_);
  EXPECT_TRUE(bar().IsWindowVisible());
  EXPECT_TRUE(HasInk({10, 10, 150, 30}));
}

TEST_F(TipBar, ALinkActsWhereItIsShown) {
  const CPoint above_close = bar().GetButtonRect(Link::Close)->CenterPoint() - CPoint(0, 20);
  // The first flag is for the prior page, the second for more. Alone, the prior link stands right
  // above Close; with both set, "more" takes that place and "prior" moves up another 20 pixels.
  // The same point therefore means two different links.
  bar().SetButtonFlags(true, false);
  Click(bar().hwnd(), above_close);
  bar().SetButtonFlags(true, true);
  Click(bar().hwnd(), above_close);
  Click(bar().hwnd(), above_close - CPoint(0, 20));
  EXPECT_THAT(environment_.events, testing::ElementsAre("prior", "more", "prior"));
}

TEST(TipEnvironment, WithoutABarTheCommandIsDisabledAndTheSettingStaysOn) {
  // Create() is not called, so the environment has no bar to toggle.
  const IFillTipEnvironment environment;
  CCmdUI command(0);
  environment.UpdateToggleUI(command);
  EXPECT_EQ(command.enabled(), false);
  EXPECT_TRUE(environment.IsTipVisible());
}

class TipContextDialog : public TipBar {
 protected:
  void SetUp() override {
    // The base comes first, because the dialog is built on a bar that must already exist.
    TipBar::SetUp();
    environment_.SetTipText("Hint");
    // The bar's format changes reach the dialog through this pointer, so it has to follow the
    // dialog held by dialog_.
    environment_.panel = &dialog_.emplace(bar(), TipContext{"Dialog", "2061"}, frame_->hwnd());
    ASSERT_TRUE(dialog_->CreateModeless());
    dialog_->ShowWindow(SW_SHOW);
  }

  void Push(int id) {
    SendMessage(dialog_->GetDlgItem(id), BM_CLICK, 0, 0);
    PumpMessages();
  }

  // Opens a button's menu and takes that entry, counted from 1. The keys wait in the queue for the menu's loop.
  void Choose(int button, int entry) {
    // For entry 2 this queues Down, Down and Return, each pressed and released.
    for (int count = 0; count <= entry; ++count) {
      const WORD key = count < entry ? VK_DOWN : VK_RETURN;
      QueueKey(key, true);
      QueueKey(key, false);
    }
    Push(button);
  }

  std::optional<CTipContextDlg> dialog_;
};

TEST_F(TipContextDialog, DefineUnfoldsThePanelThatFormatsTheSelection) {
  EXPECT_FALSE(IsWindowEnabled(dialog_->GetDlgItem(IDOK)));
  const int folded = dialog_->GetWindowRect().Height();
  Push(IDC_TIP_DEFINE);
  // The format controls lie in the part that unfolds, which adds 75 pixels to the height.
  EXPECT_EQ(dialog_->GetWindowRect().Height(), folded + 75);
  EXPECT_FALSE(IsWindowEnabled(dialog_->GetDlgItem(IDC_TIP_DEFINE)));
  EXPECT_EQ(dialog_->GetItemText(IDC_TIP_TYPEFACE), "Arial");

  bar().GetEditor().SelectAll();
  Push(IDC_TIP_BOLD);
  Push(IDOK);
  // Bold 1 stands where bold begins and bold 2 where it ends, around the whole selection.
  EXPECT_EQ(bar().GetText(), EncodeFormatCode(CodeLetter::Bold, 1) + "Hint" + EncodeFormatCode(CodeLetter::Bold, 2));
}

TEST_F(TipContextDialog, WithDefaultTickedItEditsTheDefaultFormatAndIgnoresTheBar) {
  Push(IDC_TIP_DEFINE);
  bar().OnCharFormatChanged({.italic = 1, .size = 150});
  EXPECT_EQ(dialog_->GetItemText(IDC_TIP_SIZE), "7");
  EXPECT_TRUE(dialog_->IsChecked(IDC_TIP_ITALIC));

  Push(IDC_TIP_DEFAULT);
  // With the default ticked, the dialog shows the default format. A change reported by the bar
  // must not tick italic again.
  bar().OnCharFormatChanged({.italic = 1});
  EXPECT_FALSE(dialog_->IsChecked(IDC_TIP_ITALIC));
  Push(IDC_TIP_WORD_UNDERLINE);
  EXPECT_EQ(bar().GetFormat().underline, UnderlineKind::Words);
  // The underline went into the bar's format, so the text itself carries no codes.
  EXPECT_EQ(bar().GetEditor().GetText(), "Hint");
}

TEST_F(TipContextDialog, ItsMenusColourTheSelectionAndAlignTheTip) {
  Push(IDC_TIP_DEFINE);
  bar().GetEditor().SelectAll();
  Choose(IDC_TIP_COLOR, 2);
  EXPECT_EQ(bar().GetEditor().GetText(), EncodeFormatChange({}, {.colour = RGB(128, 0, 0)}) + "Hint" +
                                             EncodeFormatCode(CodeLetter::DefaultColour, kMixedCodeValue));
  // After the menu the focus is back in the bar, where typing can go on.
  EXPECT_EQ(GetParent(GetFocus()), bar().hwnd());

  const CRect left(10, 10, 50, 30);
  Choose(IDC_TIP_ALIGN, 3);
  Push(IDOK);
  // The third alignment moves the ink from the left edge to the area 100 pixels further right.
  EXPECT_FALSE(HasInk(left));
  EXPECT_TRUE(HasInk(left + CPoint(100, 0)));
}

TEST_F(TipContextDialog, WithoutAContextItCanOnlyBeClosed) {
  // Emplacing destroys the dialog that SetUp() made, and the pointer is set again with it.
  environment_.panel = &dialog_.emplace(bar(), std::nullopt, frame_->hwnd());
  ASSERT_TRUE(dialog_->CreateModeless());
  dialog_->ShowWindow(SW_SHOW);
  for (const int id : {IDC_TIP_DEFINE, IDC_TIP_OF_DAY, IDC_TIP_ALLOW_OF_DAY}) {
    EXPECT_FALSE(IsWindowEnabled(dialog_->GetDlgItem(id))) << id;
  }
  dialog_->SendMessage(WM_CLOSE);
  EXPECT_FALSE(dialog_->IsWindowVisible());
}

TEST_F(TipContextDialog, ATipOfDayNumberStartsTheDefinition) {
  dialog_->FocusItem(IDC_TIP_OF_DAY);
  Type("12");
  // Moving the focus away is enough: the number is reported once and in full, not digit by digit,
  // and the editor opens without a click on the button.
  dialog_->FocusItem(IDC_TIP_DEFINE);
  EXPECT_THAT(environment_.events, testing::ElementsAre("day 12"));
  EXPECT_TRUE(bar().GetEditor().IsOpen());
}

}  // namespace
