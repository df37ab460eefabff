/*
 * Checks that the format toolbar shows the face and size of a character format, fills its lists,
 * and appears according to the user's preference. Most results are read through Shown, which joins
 * the face and size taken from the two combo boxes.
 */
#include "filling/bars/format_toolbar.h"

#include "filling/bars/bar_test.h"
#include "model/fonts/typeface_table.h"

namespace {

class FormatToolbarTest : public BarTest {
 protected:
  FormatToolbarTest() {
    EXPECT_TRUE(bar_.Create(frame_));
    frame_.DockControlBar(bar_);
  }

  std::string Shown() const {
    return GetComboFontName(bar_.face_combo()) + ' ' + std::to_string(GetComboFontSize(bar_.size_combo()));
  }

  FORMATTOOL bar_;
};

TEST_F(FormatToolbarTest, ShowsFacesAndSizesThatItsListsLack) {
  EXPECT_EQ(Shown(), "Times New Roman 12");
  TYPEFACETABLE typefaces;
  CHARFORMAT format;
  format.typeface = typefaces.FindOrAdd(TYPEFACE("Not Installed", 0, 0));
  // Sizes are in twentieths of a point, so this is 100 points, a size missing from the list.
  format.size = 100 * 20;
  bar_.ShowCharFormat(format, false, typefaces);
  EXPECT_EQ(Shown(), "Not Installed 100");

  // Changes the size box behind the bar's back. Showing the same format again leaves that 6 alone
  // unless the second argument forces a refresh.
  CComboBox(bar_.size_combo()).SetCurSel(0);
  bar_.ShowCharFormat(format, false, typefaces);
  EXPECT_EQ(Shown(), "Not Installed 6");
  bar_.ShowCharFormat(format, true, typefaces);
  EXPECT_EQ(Shown(), "Not Installed 100");

  // A mixed size clears the selection, and reading the size then falls back to 12. The face text
  // stays as it was.
  bar_.ShowCharFormat(CHARFORMAT::AllMixed(), false, typefaces);
  EXPECT_EQ(CComboBox(bar_.size_combo()).GetCurSel(), -1);
  EXPECT_EQ(Shown(), "Not Installed 12");
}

TEST_F(FormatToolbarTest, RefillingKeepsTheFaceAndOffersItsSizes) {
  CComboBox faces(bar_.face_combo());
  const int count = faces.GetCount();
  faces.SetCurSel(faces.FindStringExact("Arial"));
  bar_.RefillFaceList();
  EXPECT_EQ(faces.GetCount(), count);
  EXPECT_EQ(Shown(), "Arial 12");

  for (const char* face : {"Arial", "Not Installed"}) {
    const FONTSIZELIST list = FillFontSizeCombo(bar_.size_combo(), face);
    EXPECT_TRUE(list.scalable);
    EXPECT_EQ(list.sizes.back(), 72);
    // One entry for every whole size from 6 to 72, that is 72 - 6 + 1 = 67.
    EXPECT_EQ(CComboBox(bar_.size_combo()).GetCount(), 67);
  }
}

TEST_F(FormatToolbarTest, ItsMenuChoosesWhenItIsShown) {
  EXPECT_FALSE(bar_.IsVisible());
  bar_.SendMessage(WM_COMMAND, ID_FORMAT_TOOLBAR_ALWAYS);
  EXPECT_TRUE(bar_.IsVisible());
  bar_.SendMessage(WM_COMMAND, ID_FORMAT_TOOLBAR_WHEN_USABLE);
  EXPECT_TRUE(bar_.IsVisible());
  EXPECT_EQ(settings_.format_bar_preference, FormatToolbarMode::ForFormattedText);

  // The menu runs its own message loop inside the right click, so the key that picks an item must
  // already be queued.
  QueueKey('N', true);
  QueueKey('N', false);
  bar_.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(4, 4));
  PumpMessages();
  EXPECT_FALSE(bar_.IsVisible());
  EXPECT_EQ(settings_.format_bar_preference, FormatToolbarMode::Never);
  EXPECT_THAT(frame_.commands, testing::IsEmpty());
}

}  // namespace
