/*
 * Tests the form view from the outside: mapping and painting of pages, moving between fields,
 * import and export, format commands and menus. Each test builds its form first and then calls
 * ShowForm(), after which it sends real input and commands. Results are read from the view, the
 * document or the pixels on the screen.
 */
#include "filling/views/form_view_fixture.h"
#include "filling/views/margin_guides.h"
#include "framework/commands/command_ui.h"
#include "model/document/filling_order.h"
#include "model/images/image_fixtures.h"
#include "model/pages/layout.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST_F(FormViewTest, MapsThePageAtEveryZoomAndPaintsItWhereItLies) {
  form_.NewPage({4320, 2880});
  ShowForm();
  view().SetCurrentPage(2);  // Laid out by its own paper at once.
  // The page is 3 by 2 inches. At 10% an inch would be 9.6 pixels and is taken as 10, so the page
  // measures 30 by 20 and not 29 by 19.
  for (const auto& [zoom, inch] : {std::pair{100, 96}, {50, 48}, {10, 10}}) {
    SCOPED_TRACE(zoom);
    view().SetZoom(zoom);
    PumpMessages();
    const CRect client = view().GetClientRect();
    const CRect page = view().FormToDeviceRect({0, 0, 4320, 2880});
    // The page is smaller than the client area at each of these zooms and lies in its middle.
    EXPECT_EQ(page,
              CRect(CPoint((client.right - 3 * inch) / 2, (client.bottom - 2 * inch) / 2), CSize(3 * inch, 2 * inch)));
    EXPECT_EQ(view().DeviceToFormPoint(page.BottomRight()), CPoint(4320, 2880));
    const Picture shown = Picture::Of(view().hwnd());
    // Page and surroundings are counted exactly, so a stray line or a gap of one pixel would show.
    EXPECT_EQ(shown.Count(kWhite, page), 6 * inch * inch);
    EXPECT_EQ(shown.Count(GetSysColor(COLOR_APPWORKSPACE), client), client.right * client.bottom - 6 * inch * inch);
  }
}

TEST_F(FormViewTest, MarginGuidesMarkOnlyTheSidesThatHaveAMargin) {
  ShowForm();
  Picture picture({200, 200});
  CDC dc(picture.dc());
  DRAWCONTEXT context;
  ASSERT_TRUE(view().PrepareDrawContext(context, &dc));
  // In pixels the area starts at 210 / 15 = 14 from the top and ends at 1500 / 15 = 100. Its left
  // edge is the page's own, which leaves no margin there.
  DrawMarginGuides(context, {0, 210, 1500, 1500});

  const CPoint corner = view().GetViewportOrigin();
  // Areas are given relative to the page's corner and moved to where the view puts it.
  const auto ticks_in = [&](const CRect& area) { return picture.Count(RGB(192, 192, 192), area + corner); };
  EXPECT_EQ(ticks_in({100, -8, 101, 14}), 14);  // Cut at the edge of the page.
  EXPECT_EQ(ticks_in({100, 13, 190, 14}), 24);
  // The guide along the right side interrupts the white, while the page's left column below stays
  // white throughout.
  EXPECT_LT(picture.Count(kWhite, CRect(99, 20, 100, 90) + corner), 70);
  EXPECT_EQ(picture.Count(kWhite, CRect(0, 20, 1, 90) + corner), 70);
}

// The picture's text is written in whatever font the device has, which the heading above it must not lend it.
TEST_F(FormViewTest, PictureLooksTheSameAfterAHeadingAndWhenRepaintedAlone) {
  form_.Label("Heading", {720, 360, 5760, 1080}).Font("Arial", 28).NoFrame();
  constexpr CRect kArea(720, 1440, 3600, 2880);
  const Bytes metafile = MakeHalfRedMetafile([](HDC dc) { TextOutA(dc, 55, 60, "Meta text", 9); });
  form_.Picture(metafile, kArea, ImageKind::Metafile).NoFrame().NoFill();
  ShowForm();
  const Picture whole = Picture::Of(view().hwnd());
  const CRect area = view().FormToDeviceRect(kArea);
  const CRect client = view().GetClientRect();
  const CRect below(client.left, area.top, client.right, client.bottom);
  EXPECT_GT(whole.Count(kBlack, area), 20);
  // Black pixels from the picture's top downwards must all lie inside the picture, so its text has
  // not spilled over.
  EXPECT_EQ(whole.Count(kBlack, below), whole.Count(kBlack, area));

  // Only the picture is painted this time, without the heading before it. The result must match
  // pixel for pixel.
  InvalidateRect(view().hwnd(), &area, true);
  UpdateWindow(view().hwnd());
  EXPECT_TRUE(Picture::Of(view().hwnd()) == whole);
}

TEST_F(FormViewTest, TabGoesRoundOnceFromAFieldOutsideTheOrder) {
  form_.Text("First");
  form_.Text("Last");
  ShowForm();
  // This special field is not part of the filling order, so there is no place in it from which to
  // step on.
  FFIELD& outsider = *document_->GetFormModel().FindSpecialFieldById(0xFFFE);
  const auto tab_from_outside = [&](bool backwards) {
    // The former field is left first, so each round starts from the outsider alone.
    view().LeaveCurrentField(LeaveMode::Quietly);
    view().SetCurrentFieldPtr(&outsider);
    view().MoveToNextField(backwards);
    return Current();
  };
  EXPECT_EQ(tab_from_outside(false), "First");
  EXPECT_EQ(tab_from_outside(true), "Last");
  view().LeaveCurrentField(LeaveMode::Quietly);
  document_->LockAllFields(true);
  // With each field locked, the search must end after one round and leave the current field as it
  // was.
  EXPECT_EQ(tab_from_outside(true), outsider.GetName());
}

TEST_F(FormViewTest, FillingRestartsWithOrWithoutTheModifiedFlags) {
  // A field that takes no input is passed over, which makes Name the first.
  form_.Text("Locked").field().SetNoInput(true);
  form_.Text("Name");
  ShowForm();
  Type("Ada");
  view().ActivateFirstField();  // A field is current, so nothing happens.
  EXPECT_TRUE(document_->IsModified());
  // Keep has to come first: Clear drops the modified state, and nothing in the loop sets it again.
  for (const ModifiedFlags flags : {ModifiedFlags::Keep, ModifiedFlags::Clear}) {
    ASSERT_TRUE(view().LeaveCurrentField(LeaveMode::WithMessages));
    view().ActivateFirstField(flags);
    EXPECT_EQ(Current(), "Name");
    EXPECT_EQ(document_->IsModified(), flags == ModifiedFlags::Keep);
  }
}

TEST_F(FormViewTest, CancellingImportOrExportLosesNothing) {
  form_.Text("Name");
  ShowForm();
  Type("Ada");
  for (const UINT command : {ID_IMPORT_CONTENTS, ID_EXPORT_CONTENTS}) {
    // An empty path stands for a dialog that is cancelled.
    ExpectFileDialog("");
    SendCommand(command);
    EXPECT_EQ(Current(), "Name");
    EXPECT_TRUE(document_->IsModified());
  }
  EXPECT_EQ(TextOf("Name"), "Ada");
}

TEST_F(FormViewTest, ImportingAForeignFileKeepsWhatWasBeingTyped) {
  form_.Text("Name");
  ShowForm();
  Type("Ada");
  WriteWholeFile(folder_ / "foreign.vld", "This is no data file at all.");
  AllowMessages();
  ExpectFileDialog(folder_ / "foreign.vld");
  SendCommand(ID_IMPORT_CONTENTS);
  EXPECT_EQ(TextOf("Name"), "Ada");
  // The failed import leaves both the typed text and the current field in place.
  EXPECT_EQ(Current(), "Name");
}

TEST_F(FormViewTest, ImportedContentsAreRecalculated) {
  form_.Number("Qty");
  form_.Number("Total").Formula("Qty*2");
  ShowForm();
  Type("21");
  // Emptied so that the folder found after the export can only come from the chosen file.
  GetDataFolder().clear();
  ExpectFileDialog(folder_ / "values.vld");
  SendCommand(ID_EXPORT_CONTENTS);
  EXPECT_FALSE(document_->IsModified());
  EXPECT_EQ(GetDataFolder(), folder_.path());

  // Two backspaces remove "21", so Qty is 5 when the import brings 21 back. The total must then be
  // 42, not 10.
  Type("\b\b5");
  ExpectFileDialog(folder_ / "values.vld");
  SendCommand(ID_IMPORT_CONTENTS);
  EXPECT_EQ(TextOf("Total"), "42");
  EXPECT_EQ(Current(), "Qty");
}

TEST_F(FormViewTest, FormatCommandsToggleTheirPartWhileAMemoIsFilled) {
  form_.Text("Line");
  form_.Memo("Notes");
  ShowForm();
  SendCommand(ID_BOLD);
  // The command has no effect in a plain text field; it works once Tab has moved on to the memo.
  EXPECT_EQ(view().GetCurrentCharFormat().bold, CHARFORMAT::kOff);
  Press(VK_TAB);
  SendCommand(ID_BOLD);
  EXPECT_EQ(view().GetCurrentCharFormat().bold, CHARFORMAT::kOn);
  // Underlining by words replaces the single underline, and the same command given again removes
  // it.
  for (const auto& [command, kind] : {std::pair{ID_UNDERLINE, UnderlineKind::Single},
                                      {ID_WORD_UNDERLINE, UnderlineKind::Words},
                                      {ID_WORD_UNDERLINE, UnderlineKind::None}}) {
    SendCommand(command);
    EXPECT_EQ(view().GetCurrentCharFormat().underline, kind);
  }
}

TEST_F(FormViewTest, RemovedMenuItemsLeaveNoStraySeparator) {
  ShowForm();
  const CMenu menu(CreatePopupMenu());
  // An id of 0 stands for a separator here.
  for (const UINT id : {ID_SPELLING, 0, ID_ZOOM_IN, 0, ID_BATCH_PRINT, 0, ID_ZOOM_OUT, 0, ID_THESAURUS}) {
    AppendMenu(menu, id ? MF_STRING : MF_SEPARATOR, id, "Item");
  }
  UpdateMenuItems(menu, *frame_);
  // Spelling, batch print and thesaurus are removed. The separators at both ends go with them, and
  // the two left in the middle become one: zoom in, separator, zoom out.
  ASSERT_EQ(GetMenuItemCount(menu), 3);
  EXPECT_EQ(GetMenuItemID(menu, 0), UINT{ID_ZOOM_IN});
  EXPECT_EQ(GetMenuItemID(menu, 2), UINT{ID_ZOOM_OUT});
}

}  // namespace
