/*
 * Checks page lists, layouts and paper sizes, mostly by reading hand-written records and comparing
 * the getters or the bytes written back. Numbers in the hex are stored low byte first, and lengths
 * are in units of 1440 to the inch.
 */
#include <gmock/gmock.h>

#include "model/pages/layout.h"
#include "model/pages/page_list.h"
#include "model/pages/paper.h"
#include "model/pages/printer_table.h"
#include "support/files.h"
#include "support/record_bytes.h"

namespace {

// The stored page numbers 3, 7 and 9 are ignored and the layouts 2, 1 and 3 go to pages 1 to 3.
// Removing page 2 moves layout 3 up to page 2. A page past the end has layout 0.
TEST(PageList, NumbersItsPagesByPositionWhateverTheFileSays) {
  FPAGELIST pages;
  ReadFrom(FromHex("42  0F 81 0400 0300 0200 FF  0F 81 0400 0700 0100 FF  0F 81 0400 0900 0300 FF  FF"),
           [&](RECORDARCHIVE& records) { pages.Read(records); });
  EXPECT_EQ(pages.GetLayoutOfPage(3), 3);
  EXPECT_EQ(pages.GetLayoutOfPage(4), 0);

  pages.RemovePage(2);
  EXPECT_EQ(WrittenBy([&](RECORDARCHIVE& records) { pages.Write(records, 0x42); }),
            FromHex("42  0F 81 0400 0100 0200 FF  0F 81 0400 0200 0300 FF  FF"));
}

TEST(LayoutList, ReadsPaperAndAnOlderGrid) {
  FLAYLIST layouts(GetPrinterTable());
  ReadFrom(FromHex("43  41  42 46 47 95 0600 0000 9000 2001 FF"
                   "    81 1000 00 01 D02F E03D 6400 C800 007D 002D 0100  82 0100 01  FF  FF"),
           [&](RECORDARCHIVE& records) { layouts.Read(records); });

  ASSERT_EQ(layouts.GetCount(), 1);
  const FLAYOUT& layout = *layouts.GetAt(0);
  // The paper is stored upright, D02F = 12240 by E03D = 15840, and landscape swaps the two. The
  // printable rectangle is returned as stored, even with a right edge of 32000.
  EXPECT_EQ(layout.GetSize(), CSize(15840, 12240));
  EXPECT_EQ(layout.GetPrintableRect(), CRect(100, 200, 32000, 11520));
  EXPECT_TRUE(layout.IsLandscape());
  EXPECT_TRUE(layout.PrintsDataOnly());
  // The older grid record 95 has 6 bytes; it is written as record 96 with 14, the added 8 being
  // zero.
  EXPECT_EQ(WrittenBy([&](RECORDARCHIVE& records) { layout.GetGrid().Write(records, 0x42); }),
            FromHex("42 96 0E00 0000 9000 2001 00000000 00000000 FF"));
  EXPECT_EQ(layouts.GetAt(2), nullptr);
}

TEST(LayoutList, GetsItsDefaultLayoutBackFromAnEmptySection) {
  FLAYLIST layouts(GetPrinterTable());
  ReadFrom(FromHex("43 FF"), [&](RECORDARCHIVE& records) { layouts.Read(records); });
  EXPECT_EQ(layouts.GetHead().GetSize(), CSize(12240, 15840));
  EXPECT_EQ(layouts.GetHead().GetPrintableRect(), CRect(720, 720, 11520, 15120));
}

TEST(Paper, IsRecognisedWhicheverWayUpWithinATenthOfAnInch) {
  EXPECT_EQ(PAPER::FindBySize(15840, 12240), PAPER::kLetter);
  EXPECT_EQ(PAPER::FindBySize(12384, 15900), PAPER::kLetter);
  // The tolerance is 144 units: 12240 + 144 = 12384 still passes as Letter, one unit more does
  // not.
  EXPECT_EQ(PAPER::FindBySize(12385, 15840), PAPER::kCustom);
  EXPECT_EQ(PAPER::GetNameId(PAPER::FindBySize(11900, 16840)), DMPAPER_A4);
  EXPECT_EQ(PAPER::GetName(PAPER::FindBySize(11900, 16840)), "A4 210 x 297 mm");
  EXPECT_FALSE(PAPER::GetSize(PAPER::kCount));
}

}  // namespace
