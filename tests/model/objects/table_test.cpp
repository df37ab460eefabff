/*
 * Checks tables of cells with optional header bands: naming, neighbours within a column, resizing,
 * copying, hit testing and drawing. Most tests start from the shared MakeTable, whose argument
 * adds the headers, and call the table directly; cells are addressed by column first and row
 * second. Positions are in page units, 15 to the pixel on the default canvas, so expected pixels
 * follow from dividing the units by 15.
 */
#include "model/document/form_document.h"
#include "model/objects/object_fixtures.h"
#include "model/objects/tables/cell.h"
#include "sample/form_builder.h"
#include "support/dialogs.h"

namespace {

std::vector<int> ColumnWidths(const FTABLE& table) {
  std::vector<int> widths;
  for (int column = 0; column < table.GetColumnCount(); ++column)
    widths.push_back(table.GetCellRect(column, 0).Width());
  return widths;
}

// Column letters run on like digits: 25 is Z, 26 to 51 are AA to AZ, and 52 is BA. Row numbers in
// names start at 1, so row 2 appears as [3], while the script name carries the column's index from
// 0.
TEST(TableTest, NamesItsColumnsHeadersAndCells) {
  const auto table = MakeObject<FTABLE>({}, "T");
  ASSERT_TRUE(table->Create(53, 3, true, true));
  EXPECT_EQ(table->GetColumnName(25), "ColZ");
  EXPECT_EQ(table->GetColumnName(26), "ColAA");
  EXPECT_EQ(table->GetColumnHeader(52).GetText(), "BA");
  EXPECT_EQ(table->GetRowHeader(1).GetText(), "2");
  EXPECT_EQ(table->GetCell(1, 2)->GetName(), "T.ColB[3]");
  EXPECT_EQ(table->GetCell(1, 2)->GetScriptName(), "TCol1");
}

TEST(TableTest, RangesAndNeighboursStayInTheirColumn) {
  const auto table = MakeTable(false);
  uint16_t id = 0;
  // Cells are kept column by column, so with two rows the cells of column 1 get the numbers 3 and
  // 4. Numbering starts at 1 because 0 is the answer for no further cell.
  for (const auto& cell : table->cells()) cell->SetFieldId(++id);
  const FCELL& top = *table->GetCell(1, 0);
  const FCELL& bottom = *table->GetCell(1, 1);

  EXPECT_EQ(top.GetCellAbove(), nullptr);
  EXPECT_EQ(top.GetCellBelow(), &bottom);
  EXPECT_EQ(bottom.GetCellBelow(), nullptr);
  EXPECT_EQ(table->GetNextCellIdInRange(top, 4), 4);
  EXPECT_EQ(table->GetNextCellIdInRange(top, 3), 0);
  EXPECT_EQ(table->GetNextCellIdInRange(top, 99), 0);
  EXPECT_EQ(table->GetNextCellIdInRange(bottom, 4), 0);
}

// Columns are scaled first and then raised to 144. Widths of 1000, 800 and 200 halve to 500, 400
// and 100; the last lacks 44, and the others give 26 and 18 according to what they have above 144.
// If all reach the minimum, the table stays wider than asked: 3 * 144 = 432 instead of 300.
// Columns without any width leave the rest to the last, 600 - 288 = 312.
TEST(TableTest, ResizingScalesColumnsDownToTheirLeastWidth) {
  struct Case {
    std::vector<int16_t> boundaries;
    int new_width;
    std::vector<int> widths;
  };
  const Case cases[] = {
      {{0, 300, 600, 900}, 450, {150, 150, 150}},     {{0, 300, 600, 900}, 225, {144, 144, 144}},
      {{0, 1000, 1800, 2000}, 1000, {474, 382, 144}},  // The wider ones pay for the narrow one.
      {{0, 100, 200, 900}, 300, {144, 144, 144}},      // They cannot pay more than they have.
      {{0, 0, 0, 0}, 600, {144, 144, 312}},
  };
  for (const auto& [boundaries, new_width, widths] : cases) {
    FTABLE table;
    table.Create(3, 1, false, false);
    table.SetBoundaries({0, 0, boundaries.back(), 300}, boundaries, {0, 300});
    table.MoveTo({1000, 1000, 1000 + new_width, 1300});
    EXPECT_EQ(ColumnWidths(table), widths) << new_width;
    EXPECT_EQ(table.GetCell(0, 0)->GetRect().TopLeft(), CPoint(1000, 1000));
  }
}

TEST(TableTest, CopyHasItsOwnPiecesAndMovesWithItsHeaders) {
  const auto table = MakeTable(true);
  table->GetCell(2, 1)->SetShade(SolidFill(kRed));
  table->GetColumnHeader(1).SetText("Qty");

  const auto copy = table->Clone();
  auto& moved = static_cast<FTABLE&>(*copy);
  moved.MoveTo(table->GetBounds() + CPoint(100, 200));
  // A cell knows its table, so a clone has to point its cells to itself and not to the original.
  EXPECT_EQ(moved.GetCell(2, 1)->table(), &moved);
  EXPECT_EQ(moved.GetCell(2, 1)->GetShade(), SolidFill(kRed));
  EXPECT_EQ(moved.GetColumnHeader(1).GetText(), "Qty");
  EXPECT_EQ(moved.GetColumnHeader(1).GetBounds(), CRect(2500, 1400, 3400, 1700));
  EXPECT_EQ(moved.GetRowHeader(1).GetBounds(), CRect(1000, 2150, 1600, 2600));
}

TEST(TableTest, AClickYieldsACellAndNeverAHeaderOrTheOuterEdge) {
  const ObjectCanvas canvas;
  const auto table = MakeTable(true);
  struct Case {
    CPoint point;
    bool hits;
    const FCELL* cell;
  };
  // The body covers pixels 100 to 280 by 100 to 160, with cells of 60 by 30. A point on an inner
  // line belongs to the cell after it, so (160, 130) is cell (1, 1), and the far edge at 280 still
  // belongs to the last cell.
  const Case cases[] = {
      {{110, 110}, true, table->GetCell(0, 0)},
      {{160, 130}, true, table->GetCell(1, 1)},
      {{280, 160}, true, table->GetCell(2, 1)},
      {{281, 150}, false, nullptr},
      {{150, 90}, true, nullptr},
      {{80, 120}, true, nullptr},
      {{80, 90}, false, nullptr},  // The open corner between the bands.
  };
  for (const auto& [point, hits, cell] : cases) {
    EXPECT_EQ(table->HitTest(canvas.context, point), hits) << point.x << ", " << point.y;
    EXPECT_EQ(table->ObjectAt(canvas.context, point), cell) << point.x << ", " << point.y;
  }
}

TEST(TableTest, LinesCloseTheCornersAndFillsStayBetweenThem) {
  ObjectCanvas canvas;
  const auto table = MakeTable(true);
  // A line of 60 units is 4 pixels wide and centred on its boundary, 2 to each side. The body thus
  // grows from 100..280 to 98..282, and each cell keeps 56 by 26 pixels for its fill.
  for (FBDRY* line : table->GetLines()) line->SetBorder(FrameOfWidth(60));
  for (const auto& cell : table->cells()) cell->SetShade(SolidFill(kRed));
  table->Draw(canvas.context);

  const CRect body(98, 98, 282, 162);
  EXPECT_EQ(table->GetLineRect(canvas.context), CRect(870, 1170, 4230, 2430));
  EXPECT_EQ(canvas.Count(kRed), 6 * 56 * 26);
  EXPECT_EQ(canvas.picture.Count(kBlack, body), body.Width() * body.Height() - 6 * 56 * 26);
  for (const CPoint corner : {CPoint(98, 78), CPoint(281, 78), CPoint(58, 98), CPoint(58, 161)}) {
    EXPECT_EQ(canvas.picture.At(corner.x, corner.y), kBlack) << corner.x << ", " << corner.y;
  }
  EXPECT_EQ(canvas.picture.Count(kWhite, {58, 78, 98, 98}), 40 * 20);
}

// At 105 pixels per inch a column of 900 units is 65.625 pixels wide, so rounding could open gaps
// between fills and lines. Red and black are counted over the whole canvas, which also catches
// paint outside the outline.
TEST(TableTest, LinesMeetAtEveryZoom) {
  const auto table = MakeTable(false);
  for (const auto& cell : table->cells()) cell->SetShade(SolidFill(kRed));
  for (const int pixels_per_inch : {72, 105, 124, 192, 300}) {
    ObjectCanvas canvas({900, 520});
    canvas.context.SetViewportExt(pixels_per_inch, pixels_per_inch);
    table->Draw(canvas.context);
    const CRect outline = canvas.context.PageToDevice(table->GetLineRect(canvas.context));
    EXPECT_EQ(canvas.picture.Count(kWhite, outline), 0) << pixels_per_inch;
    EXPECT_EQ(canvas.Count(kRed) + canvas.Count(kBlack), outline.Width() * outline.Height()) << pixels_per_inch;
  }
}

TEST(TableTest, NameIsTidiedAndMustBeNew) {
  FormBuilder form;
  const FTABLE& table = form.Table("Items", {{"Qty"}}, 1).table();
  // ValidateName rewrites the string it is given, dropping the space and fixing the case. The
  // comparison with existing names ignores case, so "ITEMS" collides with "Items".
  std::string name = "tOTAL ";
  EXPECT_TRUE(table.ValidateName(name, form.document()));
  EXPECT_EQ(name, "Total");

  name = "ITEMS";
  ExpectMessage("A table of this name is already on the form.");
  EXPECT_FALSE(table.ValidateName(name, form.document()));
}

}  // namespace
