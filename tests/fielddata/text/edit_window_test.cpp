/*
 * Drives the text editor through its window, with keys, mouse, menu and clipboard, and compares
 * the text it returns, format codes included. The fixture places the editor in a parent window and
 * gives it a RecordingOwner, which notes the keys, scroll requests and formats passed on to it.
 * Boxes are measured in twips and windows in pixels, so sizes are converted on the way. A test may
 * call Open again and again on one editor, and the clipboard keeps its contents between these
 * calls.
 */
#include "fielddata/text/editing/edit_window.h"

#include <gmock/gmock.h>

#include "fielddata/text/editing/drop_down_list.h"
#include "fielddata/text/editing/edit_ref.h"
#include "fielddata/text/recording_owner.h"
#include "fielddata/text/text_samples.h"
#include "framework/windows/scopes.h"
#include "resources/framework_ids.h"
#include "support/dialogs.h"
#include "support/leaks.h"
#include "support/test_window.h"

namespace {

using testing::ElementsAre;

// There are 1440 twips to the inch, which makes 15 for a pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;
const std::string kNativeText = "Vellumcraft Native Text";
const std::string kTypefaceList = "Vellumcraft TF list";

UINT Format(const std::string& name) { return RegisterClipboardFormat(name.c_str()); }

std::string ReadClipboard(UINT format) {
  const ClipboardScope clipboard(nullptr);
  const GlobalLockScope block(GetClipboardData(format));
  return {block.bytes().begin(), block.bytes().end()};
}

class EditWindow : public testing::Test {
 protected:
  void Open(const std::string& text, int columns = 20, int rows = 3, std::optional<CPoint> click = {}) {
    const CSize box = BoxFor(columns, rows);
    editor_.Create(owner_);
    ASSERT_TRUE(editor_.Open({.parent = parent_.hwnd(),
                              .window_rect = {CPoint(50, 50), CSize(box.cx / kTwipsPerPixel, box.cy / kTwipsPerPixel)},
                              .box = box,
                              .style = kTypewriter,
                              .text = text,
                              .click_point = click}));
    PumpMessages();
  }

  void OpenList(const std::string& text, bool list_only) {
    Open(text, 20, 1);
    const CSize box = BoxFor(20, 1);
    // The list begins at the lower edge of the box and is five times as high. The button takes the
    // last 240 twips of its width, which are 16 pixels.
    editor_.SetOptions({.list_rect = {0, box.cy, box.cx, 6 * box.cy},
                        .button_rect = {box.cx - 240, 0, box.cx, box.cy},
                        .list_only = list_only,
                        .fill_list = [](HWND list) {
                          for (const char* value : {"red", "green", "blue"}) CListBox(list).AddString(value);
                        }});
    PumpMessages();
  }

  HWND window() const { return editor_.GetWindow()->hwnd(); }
  HWND list_box() const { return GetDlgItem(GetDlgItem(parent_.hwnd(), 0), TEXTEDITAUX::kListBoxId); }

  // Near the right edge of that character.
  static CPoint At(int column, int row = 0) {
    const TextCanvas screen;
    const int width = GetFontCache().GetDeviceCharWidths(screen.dc, OutputKind::Screen, {}, kTypewriter.format)['x'];
    // The width of 'x' serves for all characters, as the typeface is a typewriter's. Two pixels
    // short of the edge is still inside the character, so a click there shows that the caret goes
    // before it and not to the nearer side.
    return {(column + 1) * width / kTwipsPerPixel - 2, row * LineHeight() / kTwipsPerPixel + 5};
  }

  void ChooseFromMenu(WORD mnemonic) {
    // The menu runs its own message loop until something is chosen, so the keys are arranged
    // before the click that opens it.
    Later(
        [=] {
          QueueKey(mnemonic, true);
          QueueKey(mnemonic, false);
        },
        200);
    RightClick(window(), At(0));
    PumpMessages();
  }

  void PutOnClipboard(std::initializer_list<std::pair<UINT, std::string>> contents) {
    const ClipboardScope clipboard(parent_.hwnd());
    EmptyClipboard();
    for (const auto& [format, bytes] : contents) {
      // The clipboard takes over the memory, hence the release.
      SetClipboardData(format, CopyToGlobal(bytes.data(), bytes.size()).release());
    }
  }

  void Paste() { editor_.GetWindow()->SendMessage(WM_COMMAND, ID_EDIT_PASTE); }

  // Members are destroyed from the last to the first, so the editor goes before the owner and the
  // parent that it uses.
  TestWindow parent_;
  RecordingOwner owner_;
  TEXTEDITREF editor_;
};

TEST_F(EditWindow, TakesTypingMovesAndDeletions) {
  Open("");
  Type("one two\nthreex\b");
  // From the end of "three" the caret goes up to column 5, after "one t". Deleting the word part
  // before it leaves "one wo", deleting at the start leaves "ne wo", and "Y" then replaces the
  // selected "ne".
  Press(VK_UP);
  Press(VK_BACK, {VK_CONTROL});
  Press(VK_HOME);
  Press(VK_DELETE);
  for (int count = 0; count < 2; ++count) Press(VK_RIGHT, {VK_SHIFT});
  Type("Y");
  EXPECT_EQ(editor_.GetText(), "Y wo\nthree");
  EXPECT_THAT(owner_.scrolls, testing::IsEmpty());
  EXPECT_EQ(editor_.Close(), 2 * LineHeight());
}

TEST_F(EditWindow, AClickPutsTheCaretBeforeTheCharacterAndADragSelects) {
  Open("abcdef\nghi", 20, 3, parent_.ClientToScreen(CPoint(50, 50) + At(1)));
  Type("1");
  Click(window(), At(1, 1));
  Type("2");
  EXPECT_EQ(editor_.GetText(), "a1bcdef\ng2hi");

  // Counts black pixels in the topmost row, above the letters, where a selection shows as an
  // inverted stretch.
  const auto inverted = [&] { return Picture::Of(window()).Count(RGB(0, 0, 0), {0, 0, 200, 1}); };
  Drag(window(), At(2), At(5));
  // The drag runs from before 'b' to before 'e', so "bcd" is selected and then replaced by "3".
  EXPECT_NEAR(inverted(), At(5).x - At(2).x, 1);
  Type("3");
  EXPECT_EQ(editor_.GetText(), "a13ef\ng2hi");
  EXPECT_LE(inverted(), 1);  // The caret.

  // Column 25 lies beyond the 20 columns of the box, so the editor asks its owner to scroll to the
  // right.
  Drag(window(), At(0), At(25));
  ASSERT_FALSE(owner_.scrolls.empty());
  EXPECT_GE(owner_.scrolls.back().cx, 360);
}

TEST_F(EditWindow, ADragScrollsUpOrDownOnlyTowardHiddenText) {
  // The single row is in full view, so dragging above or below it has nothing to reveal.
  Open("abcdef", 20, 1);
  Drag(window(), At(0), At(3, 2));
  Drag(window(), At(0), At(3, -2));
  EXPECT_THAT(owner_.scrolls, testing::IsEmpty());

  CWnd cover;
  // The editor starts at 50 and the cover ends at 58, which hides its top 8 pixels. The drag
  // starts 12 pixels down, in the visible part, and ends 5 down, under the cover.
  cover.Create(nullptr, nullptr, WS_VISIBLE, {0, 0, 400, 58}, parent_.hwnd(), 1);
  BringWindowToTop(cover.hwnd());
  PumpMessages();
  Drag(window(), At(0) + CSize(0, 7), At(3));
  ASSERT_FALSE(owner_.scrolls.empty());
  EXPECT_LE(owner_.scrolls.back().cy, -360);
}

TEST_F(EditWindow, RefusesWhatDoesNotFitAndLeavesTheTextAsItWas) {
  Open("", 5, 1);
  Type("abcdefg\n");
  EXPECT_EQ(editor_.GetText(), "abcde");

  editor_.SelectAll();
  // The line break would replace the whole selection, yet when it is refused the selected text
  // must still be there.
  Type("\n");
  editor_.SetSelectionFormat(Only(&CHARFORMAT::size, 480));
  EXPECT_EQ(editor_.GetText(), "abcde");

  PutOnClipboard({{CF_TEXT, "1234567"}});
  // Unlike typing, a paste puts in what fits and tells the user that the rest is missing.
  ExpectMessage("Failed to insert all the text.");
  Paste();
  EXPECT_EQ(editor_.GetText(), "12345");
}

TEST_F(EditWindow, FormatsTheSelectionAndReportsTheFormatAtTheCaret) {
  Open("abc");
  Press(VK_RIGHT);
  Press(VK_RIGHT, {VK_SHIFT});
  editor_.SetSelectionFormat(Only(&CHARFORMAT::italic, 1));
  // Switching italic off again is written as the value 2.
  EXPECT_EQ(editor_.GetText(), "a" + Code('I', 1) + "b" + Code('I', 2) + "c");
  EXPECT_EQ(owner_.format.italic, 1);
  Press(VK_END);
  EXPECT_EQ(owner_.format, kTypewriter.format);
}

TEST_F(EditWindow, CutsCopiesAndPastesThroughItsMenu) {
  const std::string opening = Code('T', 1) + Code('B', 1);
  Open(opening + "ab\rcd");
  Press(VK_RIGHT);
  Press(VK_END, {VK_CONTROL, VK_SHIFT});
  ChooseFromMenu('C');
  // The copy begins with the codes in force where the selection starts, though they stand before
  // it in the text.
  EXPECT_EQ(ReadClipboard(Format(kNativeText)), opening + "b\rcd" + '\0');
  // Plain text for other programs gets CR LF in place of the single CR.
  EXPECT_EQ(ReadClipboard(CF_TEXT), std::string("b\r\ncd") + '\0');
  EXPECT_THAT(ReadClipboard(Format(kTypefaceList)), testing::StartsWith(std::string("\x28\x81\x23\0Times", 9)));

  ChooseFromMenu('T');
  EXPECT_EQ(editor_.GetText(), opening + "a");

  Open("xy");
  Press(VK_RIGHT);
  ChooseFromMenu('P');
  // After the pasted part, codes go back to the format of the text around it, so that "y" stays as
  // it was.
  EXPECT_EQ(editor_.GetText(), "x" + opening + "b\rcd" + Code('B', 2) + Code('T', kMixedCodeValue) + "y");

  Open("");
  editor_.SetAcceptFormatted(false);
  ChooseFromMenu('P');
  EXPECT_EQ(editor_.GetText(), "b\ncd");
}

TEST_F(EditWindow, PastedTextTakesTheFormatAtTheCaretForWhatItLeavesUnset) {
  Open("ab" + Code('I', 1) + "c");
  Press(VK_END, {VK_SHIFT});
  ChooseFromMenu('C');
  Open(Code('B', 1) + "xy");
  Press(VK_RIGHT);
  ChooseFromMenu('P');
  // The pasted letters say nothing about bold, so they take it from the caret. Italic is ended
  // before "y".
  EXPECT_EQ(editor_.GetText(), Code('B', 1) + "xab" + Code('I', 1) + "c" + Code('I', 2) + "y");
}

TEST_F(EditWindow, SurvivesWhatOtherProgramsLeaveOnTheClipboard) {
  Open("");
  PutOnClipboard({{CF_TEXT,
                   "a\tb\x1B"
                   "B\x01\x02\x1B\x1A"}});
  Paste();
  PutOnClipboard({{Format(kNativeText), "c\x1A\x1BP"}, {Format(kTypefaceList), "\x28\x81\x23"}});
  Paste();
  // The tab, the ESC bytes and the 0x1A bytes are dropped, while the other bytes stay, even
  // letters that followed an ESC. The typeface list breaks off early and must not stop the paste.
  EXPECT_EQ(editor_.GetText(),
            "abB\x01\x02"
            "cP");
  EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
}

TEST_F(EditWindow, PassesKeysToAnOwnerThatMayCloseIt) {
  // The owner closes the editor from within its callback, so the code that handles the key must
  // cope with a window that is gone when the call returns.
  owner_.on_event = [&] { editor_.Close(); };
  for (const WORD key : {VK_TAB, VK_UP, VK_DOWN, VK_NEXT, VK_F1}) {
    Open("a");
    Press(key);
    EXPECT_FALSE(editor_.IsOpen());
  }
  Open("a");
  Press(VK_TAB, {VK_SHIFT});
  EXPECT_THAT(owner_.events, ElementsAre("tab", "above", "below", "page", "help", "back tab"));
}

TEST_F(EditWindow, ABackgroundNeverHidesTheText) {
  Open("");
  editor_.SetColor(RGB(0, 0, 0));
  editor_.SetColor2(RGB(1, 2, 3));
  EXPECT_EQ(editor_.GetWindow()->GetBackColor(), RGB(1, 2, 3));
  // A background equal to the text colour gives way to white; one that differs only slightly was
  // kept above.
  editor_.SetColor2(RGB(0, 0, 0));
  EXPECT_EQ(editor_.GetWindow()->GetBackColor(), RGB(255, 255, 255));
}

TEST_F(EditWindow, ZoomingDoesNotMoveLineBreaks) {
  const CSize box = BoxFor(5, 2);
  for (const int zoom : {33, 50, 75, 150}) {
    Open("ab cd", 5, 2);
    // The window shrinks or grows with the zoom, and "ab cd" must still fill exactly one row of
    // five columns. Rounding widths at 33 percent could otherwise push "cd" to the next line.
    editor_.Move({0, 0, box.cx * zoom / 100 / kTwipsPerPixel, box.cy * zoom / 100 / kTwipsPerPixel});
    editor_.SetScaling({zoom, zoom});
    EXPECT_EQ(editor_.Close(), LineHeight()) << zoom;
  }
}

TEST_F(EditWindow, ChoosesFromItsListByKeysAndMouse) {
  OpenList("green", /*list_only=*/true);
  EXPECT_TRUE(IsWindowVisible(list_box()));
  Press(VK_ESCAPE);
  EXPECT_FALSE(IsWindowVisible(list_box()));
  // With list_only, typed characters are ignored, and so is the backspace, which would otherwise
  // take a letter from "green".
  Type("x\b");
  EXPECT_EQ(editor_.GetText(), "green");

  for (int count = 0; count < 2; ++count) Press(VK_DOWN);
  EXPECT_EQ(editor_.GetText(), "blue");

  Click(GetDlgItem(parent_.hwnd(), DROPDOWNBTN::kId), {5, 5});
  Click(list_box(), {5, 5});
  EXPECT_EQ(editor_.GetText(), "red");
  EXPECT_FALSE(IsWindowVisible(list_box()));
  // The click went to the list, but the keyboard must stay with the editor.
  EXPECT_EQ(GetFocus(), window());

  Press(VK_DOWN, {VK_MENU});
  EXPECT_TRUE(IsWindowVisible(list_box()));
}

TEST_F(EditWindow, EnterKeepsATypedValueThatTheListLacks) {
  OpenList("red", /*list_only=*/false);
  Type("pink\n");
  EXPECT_EQ(editor_.GetText(), "pink");
  Press(VK_DOWN);
  // "pink" is not in the list, so the down key starts at its first value.
  Type("\n");
  EXPECT_EQ(editor_.GetText(), "red");
}

TEST_F(EditWindow, LeavesNothingBehind) {
  const auto use = [&] {
    OpenList(Code('U', 5) + "red", false);
    editor_.Close();
  };
  // The first use may create things that are kept for good, so the counts are taken after it.
  use();
  const int windows = CountWindows(), objects = CountGdiObjects();
  for (int round = 0; round < 30; ++round) use();
  EXPECT_EQ(CountWindows(), windows);
  EXPECT_LE(CountGdiObjects(), objects + kGdiObjectsOfTheSystem);
}

}  // namespace
