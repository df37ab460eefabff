/*
 * Fills in real forms through the keyboard, the mouse and direct calls, and checks the values, the
 * current field and the pixels that result. A test describes its fields through form_, calls
 * ShowForm, and only then looks them up by name. Typed text reaches a value, and the formulas that
 * depend on it, when its field is left, so many tests leave the current field before they look.
 * The last two tests need no form: they open the property page for check boxes in a sheet of its
 * own.
 */
#include "fielddata/types/dates/date_type.h"
#include "fielddata/types/type_support.h"
#include "filling/views/form_view_fixture.h"
#include "framework/base/handle.h"
#include "host/dialogs/check_box_page.h"
#include "model/document/filling_order.h"
#include "resources/fields_ids.h"
#include "support/import_patch.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Finds fields by name and reads their pixels from the window. Field dereferences the result of
// the search, so the name must exist, and Box throws std::bad_cast when the value is not a check
// box.
class FieldTest : public FormViewTest {
 protected:
  FFIELD& Field(const std::string& name) const { return *document_->FindFillOrderFieldByName(name); }
  CHECK_DATATYPE& Box(const std::string& name) const { return dynamic_cast<CHECK_DATATYPE&>(Value(name)); }
  CRect OnScreen(const std::string& name) const { return view().FormToDeviceRect(Field(name).GetBounds()); }

  // What the screen shows of the field.
  Picture Look(const std::string& name) const {
    // Waiting paint messages are handled first; otherwise the copy could show the field as it was
    // before the last change.
    PumpMessages();
    const CRect area = OnScreen(name);
    Picture part(area.Size());
    BitBlt(part.dc(), 0, 0, area.Width(), area.Height(), Picture::Of(view().hwnd()).dc(), area.left, area.top, SRCCOPY);
    return part;
  }

  // The smallest rectangle around all that is not white.
  static CRect InkOf(const Picture& picture) {
    // A picture that is white throughout leaves the rectangle empty. The right and bottom edges
    // lie one past the last pixel.
    CRect ink;
    for (int y = 0; y < picture.size().cy; ++y) {
      for (int x = 0; x < picture.size().cx; ++x) {
        if (picture.At(x, y) != kWhite) ink = ink | CRect(x, y, x + 1, y + 1);
      }
    }
    return ink;
  }

  // Fixes the separators for the whole test, so that "1,234.5" is read as 1234.5 on any machine.
  LocaleScope locale_{kAmerican};
};

TEST_F(FieldTest, EachLeaveModeTreatsValidAndInvalidTextInItsOwnWay) {
  form_.Number("Qty").Default("5");
  form_.Number("Twice").Formula("Qty*2");
  ShowForm();
  // Qty starts at 5, so Twice starts at 10. Text that is no number keeps the editor open with
  // WithMessages and Try, while Quietly drops it and leaves. Abandon drops even the valid 6, so
  // Twice stays 10; 7, 8 and 1,234.5 are taken over and give 14, 16 and 2469.
  const struct {
    LeaveMode mode;
    const char* typed;
    bool left;
    const char* twice;
  } kCases[] = {
      {LeaveMode::WithMessages, "1.2.3", false, "10"},
      {LeaveMode::Try, "1.2.3", false, "10"},
      {LeaveMode::Quietly, "1.2.3", true, "10"},
      {LeaveMode::Abandon, "6", true, "10"},
      {LeaveMode::Quietly, "7", true, "14"},
      {LeaveMode::Try, "8", true, "16"},
      {LeaveMode::WithMessages, "1,234.5", true, "2469"},
  };
  // One message is expected for all the cases, although Try refuses the same text as WithMessages.
  ExpectMessage("Only one decimal place allowed.");
  FFIELD& field = Field("Qty");
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    Type(c.typed);
    EXPECT_TRUE(Value("Qty").IsEditChanged());
    EXPECT_EQ(field.LeaveField(view(), c.mode), c.left);
    EXPECT_EQ(field.HasEditor(), !c.left);
    EXPECT_EQ(TextOf("Twice"), c.twice);
    // Abandon closes an editor that the case left open, so that BeginEdit starts the next case
    // afresh.
    EXPECT_TRUE(field.LeaveField(view(), LeaveMode::Abandon));
    EXPECT_TRUE(field.LeaveField(view(), LeaveMode::WithMessages));  // Without an editor there is nothing to refuse.
    field.BeginEdit(view());
  }
}

TEST_F(FieldTest, TabbingThroughChangesNoValue) {
  // These values would suffer if leaving a field wrote its edited text back: formats, many digits,
  // an empty number that is not 0, and a date whose mask shows no day.
  form_.Text("Text").Default("\033B\1\2\033bold");
  form_.Memo("Memo").Default("one\n\033X\1\1\1Arial\033two");
  form_.Number("Zero").Default("0");
  form_.Number("Long").Default("0.123456789012345");
  form_.Number("Empty");
  form_.Date("Noon").Mask("mmmm yyyy");
  form_.Check("Box").Checked();
  ShowForm();
  // The half day has no place in the text of a date, so it is set directly and would be lost if
  // the text were read again.
  dynamic_cast<DATEDATATYPE&>(Value("Noon")).SetValue(35493.5);
  const auto all_values = [&] {
    return Written([&](CArchive& archive) {
      for (const char* name : {"Text", "Memo", "Zero", "Long", "Empty", "Noon", "Box"}) Value(name).WriteValue(archive);
    });
  };
  const Bytes before = all_values();
  // Text is current at first, so the list starts with the second field, and the last tab leads
  // back to Text.
  for (const char* next : {"Memo", "Zero", "Long", "Empty", "Noon", "Box", "Text"}) {
    Type("\t");
    EXPECT_EQ(Current(), next);
    EXPECT_FALSE(document_->IsModified());
  }
  EXPECT_EQ(all_values(), before);
}

TEST_F(FieldTest, ADateIsReadInTheOrderInWhichItsEditorShowedIt) {
  form_.Date("When").Mask("mmmm yyyy");
  form_.Text("Other");
  ShowForm();
  // The second tab returns to When, which then shows its date in an editor.
  Type("3/4/1997\t\t");
  EXPECT_EQ(CsvOf(Value("When")), "\"Mar 04 1997\"");
  view().Invalidate();
  // Only the last digit changes, from 7 to 8. Were the text shown in one order and read in the
  // other, 3/4 would turn from 4 March into 3 April.
  Press(VK_END);
  Type("\b8\t");
  EXPECT_EQ(CsvOf(Value("When")), "\"Mar 04 1998\"");
}

TEST_F(FieldTest, ValidationStopsAtAnEmptyRequiredFieldOrABrokenCondition) {
  // Neither the unchecked Agree nor the empty Shown, which takes no input, stops the validation,
  // although both are required.
  form_.Check("Agree").Required();
  form_.Text("Shown").Required().field().SetNoInput(true);
  form_.Text("Name").Required();
  form_.Number("Age").Required().MustBe({ConditionOperator::Greater, "17"});
  ShowForm();
  // Validation makes the failing field current, so the typed text goes there. The empty Age is
  // reported by its condition and not as unfilled; 36 then satisfies both rules.
  for (const auto& [message, field, typed] : {std::tuple{"This field must be filled in.", "Name", "Ada"},
                                              {"Number Must Be Greater than '17'", "Age", "36"}}) {
    view().LeaveCurrentField(LeaveMode::WithMessages);
    ExpectMessage(message);
    EXPECT_FALSE(document_->ValidateFields(true, true));
    EXPECT_EQ(Current(), field);
    Type(typed);
  }
  view().LeaveCurrentField(LeaveMode::WithMessages);
  EXPECT_TRUE(document_->ValidateFields(true, true));
}

TEST_F(FieldTest, AnExclusiveBoxClearsTheOthersOfItsGroupAndTheirFormulas) {
  form_.BeginGroup();
  form_.Check("Cash").Exclusive().Checked();
  form_.Check("Card").Exclusive();
  form_.EndGroup();
  form_.Check("Gift").Checked();
  // Cash counts 3 and Gift 1, so the sum starts at 4. It falls to 1 when Card clears Cash, and to
  // 0 when Gift is cleared as well.
  form_.Number("Rebate").Formula("Cash*3+Gift");
  ShowForm();
  const auto state = [&] {
    return std::tuple(Box("Cash").IsChecked(), Box("Card").IsChecked(), Value("Rebate").GetExportText());
  };
  // A space on an exclusive box that is already checked neither clears it nor modifies the
  // document.
  Type(" ");
  EXPECT_EQ(state(), std::tuple(true, false, "4"));
  EXPECT_FALSE(document_->IsModified());
  Click(view().hwnd(), OnScreen("Card").CenterPoint());
  EXPECT_EQ(state(), std::tuple(false, true, "1"));
  Type("\t ");
  EXPECT_EQ(state(), std::tuple(false, true, "0"));
  // The right button toggles a box too.
  RightClick(view().hwnd(), OnScreen("Gift").CenterPoint());
  EXPECT_EQ(state(), std::tuple(false, true, "1"));
}

TEST_F(FieldTest, WhatTakesTheInputMovesHidesAndShowsWithItsField) {
  form_.Check("Box");
  form_.Text("Size").List({"Small", "Large"}, true);
  form_.NewPage();
  ShowForm();
  const auto visible_children = [&] {
    int count = 0;
    for (HWND child = GetWindow(view().hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      count += IsWindowVisible(child);
    }
    return count;
  };
  view().SetZoom(50);
  // The window's rectangle is in screen coordinates and the field's in those of the view, so one
  // is converted before they are compared.
  const CRect window = view().ScreenToClient(Box("Box").GetCheckWindow()->GetWindowRect());
  EXPECT_TRUE(OnScreen("Box").PtInRect(window.TopLeft()) && window.Width() <= OnScreen("Box").Width());

  // The check box uses one child window and the field with a list uses two. Turning to page 2 must
  // hide them, and turning back must show them again. The first pass then moves on to Size.
  for (const int windows : {1, 2}) {
    view().SetCurrentPage(2);
    EXPECT_EQ(visible_children(), 0);
    view().SetCurrentPage(1);
    EXPECT_EQ(visible_children(), windows);
    if (Current() == "Box") view().MoveToNextField(false);
  }
  Field("Size").FocusEditor();
  // The second press reaches Large. The x typed after it must not change the choice.
  Press(VK_DOWN);
  Press(VK_DOWN);
  Type("x\t");
  EXPECT_EQ(TextOf("Size"), "Large");
}

TEST_F(FieldTest, TheEditorLeavesAThinFrameWhole) {
  int top = 300;
  for (const int width : {1, 15, 20, 45}) {
    top += 404;  // Each lies differently on the pixels.
    form_.Text("Text" + std::to_string(width), {720, top, 3000, top + 330}).Frame(kRed, width);
  }
  form_.Text("List", {720, 3307, 3000, 3630}).Frame(kRed, 20).List({"Small"});  // The list covers what is below.
  ShowForm();
  // Counts the red of all frames in the window, so a single frame pixel covered by an editor makes
  // the count smaller.
  const auto frame_pixels = [&] {
    PumpMessages();
    return Picture::Of(view().hwnd()).Count(kRed, view().GetClientRect());
  };
  for (const int zoom : {50, 100, 130}) {
    view().LeaveCurrentField(LeaveMode::Quietly);
    view().SetZoom(zoom);
    for (FFIELD* field : document_->GetFormModel().GetFillOrder()) {
      view().SetCurrentField(field);
      // Counted while the editor is open and again after it has closed; the two must agree at
      // every zoom.
      const int while_editing = frame_pixels();
      view().LeaveCurrentField(LeaveMode::Quietly);
      EXPECT_EQ(while_editing, frame_pixels()) << field->GetName() << " at " << zoom;
    }
  }
}

TEST_F(FieldTest, AMarkerIsDrawnInPlaceOfAValueThatCannotBeShown) {
  form_.Number("Divisor").Default("1");
  form_.Text("Quotient").Formula("1/Divisor");
  form_.Date("Early").Formula("Divisor-5");
  form_.Number("Number").Formula("1/Divisor");
  form_.Number("Endless");
  form_.Date("Late");
  form_.Number("Secret");
  // These fields hold the markers as ordinary text, and each is named after its text. They serve
  // as patterns for the comparisons below.
  for (const char* text : {"!div0!", "!date!", "!err!", "####"}) form_.Text(text).Default(text);
  ShowForm();
  view().SetZoom(75);
  // With a Divisor of 0 the quotients divide by zero, and Early becomes 0 - 5 = -5, which is no
  // date.
  Type("0");
  view().LeaveCurrentField(LeaveMode::WithMessages);
  // These states are set directly: an endless number, a day one past the last valid one, and a
  // withheld value.
  dynamic_cast<NUMBERDATATYPE&>(Value("Endless")).SetValue(HUGE_VAL);
  dynamic_cast<DATEDATATYPE&>(Value("Late")).SetValue(65381);
  Value("Secret").SetWithheld(true);

  // All are drawn at one place, so that their pixels can be compared.
  const auto drawn = [&](const std::string& name) {
    Picture picture({300, 60});
    CDC dc(picture.dc());
    DRAWCONTEXT context;
    view().PrepareDrawContext(context, &dc);
    // Setting the origin to 0 after the context is prepared, and adding the scroll origin to the
    // rectangle, cancels the position of the view.
    context.SetViewportOrg(0, 0);
    Value(name).DrawValue(context, CRect(0, 0, 3000, 400) + context.scroll_origin, Field(name));
    return picture;
  };
  for (const auto& [name, marker] :
       {std::pair{"Quotient", "!div0!"}, {"Early", "!date!"}, {"Late", "!date!"}, {"Secret", "####"}}) {
    EXPECT_TRUE(drawn(name) == drawn(marker)) << name;
  }
  // A number is not spaced by the printer's widths.
  for (const auto& [name, marker] : {std::pair{"Number", "!div0!"}, {"Endless", "!err!"}}) {
    // Numbers may differ from the pattern by two pixels at the right edge, but must start at the
    // same height.
    EXPECT_EQ(InkOf(drawn(name)).top, InkOf(drawn(marker)).top) << name;
    EXPECT_NEAR(InkOf(drawn(name)).right, InkOf(drawn(marker)).right, 2) << name;
  }
}

TEST_F(FieldTest, ANumberIsRedrawnAlignedAndInTheColourOfItsMask) {
  form_.Number("Paid");
  // Without a frame, the ink of this field is that of its number alone.
  form_.Number("Left").NoFrame().AlignRight().Formula("10-Paid").Masks({.negative = {"(0)", 0, false, kRed}});
  ShowForm();
  const auto has_red = [](const Picture& picture) {
    // Looks along the middle row only. Red must exceed green and blue by more than 128, so white,
    // grey and black do not count.
    for (int x = 0; x < picture.size().cx; ++x) {
      const COLORREF pixel = picture.At(x, picture.size().cy / 2);
      if (GetRValue(pixel) > GetGValue(pixel) + 128 && GetRValue(pixel) > GetBValue(pixel) + 128) return true;
    }
    return false;
  };
  EXPECT_NEAR(InkOf(Look("Left")).right, OnScreen("Left").Width() - 3, 2);
  EXPECT_FALSE(has_red(Look("Left")));
  Type("10");
  view().LeaveCurrentField(LeaveMode::WithMessages);
  // 10 - 10 is 0, which is shown as nothing. The test never asks for Left to be redrawn, so the
  // changed result must bring that about.
  EXPECT_TRUE(InkOf(Look("Left")).IsRectEmpty());
  view().SetCurrentField(&Field("Paid"));
  // 10 - 898 gives -888, which takes the negative mask and its red.
  Type("898");
  view().LeaveCurrentField(LeaveMode::WithMessages);
  EXPECT_TRUE(has_red(Look("Left")));
}

TEST_F(FieldTest, EachStyleOfBoxShowsItsMarkOnlyWhileChecked) {
  // This field takes the input first, so that the boxes are looked at without the outline of the
  // current field.
  form_.Text("Other");
  form_.Check("Cross").Mark(CheckStyle::Cross).Frame(kRed);
  form_.Check("Tick").Mark(CheckStyle::Tick).Frame(kRed);
  form_.Check("Dot").Mark(CheckStyle::Dot).Frame(kRed);
  ShowForm();
  // The cross and the tick are black, but the dot has the red of the frame.
  for (const auto& [name, mark] : {std::pair{"Cross", kBlack}, {"Tick", kBlack}, {"Dot", kRed}}) {
    SCOPED_TRACE(name);
    const Picture clear = Look(name);
    const CRect box = InkOf(clear);
    EXPECT_EQ(box.Width(), box.Height());
    Field(name).ToggleValue(view());
    // The clear box may already hold pixels in the mark's colour, as the frame does for the dot,
    // so the mark has to add more than eight.
    EXPECT_GT(Look(name).Count(mark, box), clear.Count(mark, box) + 8);
    Field(name).ToggleValue(view());
    EXPECT_TRUE(Look(name) == clear);

    view().LeaveCurrentField(LeaveMode::WithMessages);
    view().SetCurrentField(&Field(name));
    EXPECT_GT(InkOf(Look(name)).Width(), 2 * box.Width());  // The dotted outline.
    view().LeaveCurrentField(LeaveMode::WithMessages);
    EXPECT_TRUE(Look(name) == clear);
  }
}

TEST_F(FieldTest, ASpellCheckerWalksAndReplacesTheWords) {
  form_.Memo("Notes").Default("teh \033X\1\1\1Arial\033end");
  ShowForm();
  // The first call delivers the first word, and later calls move on through the text. The call
  // that finds no further word leaves the string alone, so it still holds "end" after the loop,
  // and the editor is closed by then.
  FFIELD& field = Field("Notes");
  std::string word;
  ASSERT_NE(field.GetEditorState(view(), word), kNoEditorState);
  EXPECT_EQ(word, "teh");
  field.EditUpdate();
  field.TakeEditorValue(view(), "the");
  while (field.GetEditorState(view(), word) != kNoEditorState) continue;
  EXPECT_EQ(word, "end");
  EXPECT_FALSE(field.HasEditor());
  EXPECT_EQ(Value("Notes").GetExportText(), "the end");
  // Replacing a word must not cost the formats that follow it.
  EXPECT_THAT(TextOf("Notes"), testing::HasSubstr("Arial"));
}

TEST(CheckBoxPage, ChangesTheMarkAndTheSideAtOnce) {
  CHECK_DATATYPE box;
  CB_DATA_PP page(box);
  CPropertySheet sheet("Field");
  sheet.AddPage(page);
  // Set up before DoModal, which does not return until the dialog is closed.
  ExpectDialog([&](HWND dialog) {
    EXPECT_TRUE(page.IsChecked(IDC_BOX_ON_RIGHT));
    for (const int id : {IDC_CHECK_DOT, IDC_BOX_ON_LEFT}) page.SendMessage(WM_COMMAND, id);
    // Cancel does not undo the clicks, because the page has already written them to the box.
    PushButton(dialog, IDCANCEL);
  });
  sheet.DoModal();
  EXPECT_EQ(box.GetStyle(), CheckStyle::Dot);
  EXPECT_FALSE(box.IsBoxOnRight());
}

// The common controls of Windows 95 and NT 4 refuse a sheet or a page described in a later, longer form.
INT_PTR WINAPI PropertySheetAsOnWindows95(const PROPSHEETHEADERA* header) {
  if (header->dwSize != PROPSHEETHEADERA_V1_SIZE) return -1;
  // The pages lie one behind the other, each as long as its own dwSize says, so the pointer moves
  // on by that size and not by the size of the structure.
  const auto* page = reinterpret_cast<const BYTE*>(header->ppsp);
  for (UINT index = 0; index < header->nPages; ++index) {
    const UINT size = reinterpret_cast<const PROPSHEETPAGEA*>(page)->dwSize;
    if (size != PROPSHEETPAGEA_V1_SIZE) return -1;
    page += size;
  }
  // The real function is taken from the library's exports, because a call by name would go through
  // the patched import and end up here again.
  return FindExport<decltype(PropertySheetA)>(GetModuleHandle("comctl32.dll"), "PropertySheetA")(header);
}

TEST(CheckBoxPage, OpensWithTheCommonControlsOfWindows95) {
  const ImportPatch as_on_windows_95(GetModuleHandle(nullptr), "PropertySheetA", PropertySheetAsOnWindows95);
  CHECK_DATATYPE box;
  CB_DATA_PP page(box);
  CPropertySheet sheet("Field");
  sheet.AddPage(page);
  // If the sheet were refused, the dialog would never open and its checks would not run; this flag
  // makes that visible.
  bool shown = false;
  ExpectDialog([&](HWND dialog) {
    shown = true;
    page.SendMessage(WM_COMMAND, IDC_CHECK_DOT);
    PushButton(dialog, IDOK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(shown);
  EXPECT_EQ(box.GetStyle(), CheckStyle::Dot);
}

}  // namespace
