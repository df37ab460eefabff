/*
 * Tests what reaches the printer: bands, page order, and the paper asked for each sheet. The first
 * tests draw into a picture through a fake device context; the others work with a printer, its
 * rendered output or its DEVMODE. Page sizes are given in twips, 1440 to the inch, while DEVMODE
 * holds tenths of a millimetre.
 */
#include "filling/printing/form_print_dialog.h"
#include "filling/views/form_view_fixture.h"
#include "model/pages/paper.h"
#include "support/printed_pages.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// A printer that wants its page in the bands that it is given.
class BandingDC : public CDC {
 public:
  BandingDC(HDC dc, std::vector<CRect> bands) : CDC(dc), bands_(std::move(bands)) { SetPrinting(true); }

  // Banding is the one raster capability reported; other queries go to the real context.
  int GetDeviceCaps(int index) const override { return index == RASTERCAPS ? RC_BANDING : CDC::GetDeviceCaps(index); }

  int Escape(int escape, int, const void*, void* output) override {
    if (escape != NEXTBAND) return 0;
    *static_cast<RECT*>(output) = bands_.at(asked++);
    return 1;
  }

  size_t asked = 0;

 private:
  std::vector<CRect> bands_;
};

using PrintingTest = FormViewTest;

TEST_F(PrintingTest, ABandingPrinterGetsThePageBandByBandAtActualSize) {
  form_.NewPage();
  form_.Box({0, 0, 1440, 1440}).Fill(kRed).NoFrame();
  ShowForm();
  view().SetZoom(50);
  Picture sheet({200, 200});
  // Rows 30 to 60 belong to neither band, so the red there must be missing from the sheet.
  BandingDC printer(sheet.dc(), {{0, 0, 200, 30}, {0, 60, 200, 200}, {}});
  CFormPrintInfo job(CPrintInfo::Kind::Direct);
  job.current_page = 2;
  view().OnPrint(printer, job);

  EXPECT_EQ(printer.asked, 3u);
  EXPECT_EQ(sheet.Count(kRed, {50, 0, 51, 30}), 30);
  EXPECT_EQ(sheet.Count(kRed, {0, 30, 200, 60}), 0);
  // The inch-high box is 96 rows at actual size, which leaves 96 - 60 = 36 in the second band. At
  // the view's zoom of 50 it would end at row 48.
  EXPECT_NEAR(sheet.Count(kRed, {50, 60, 51, 200}), 36, 1);
}

class PrintingOnPrinter : public FormViewTest {
 protected:
  PrintingOnPrinter() {
    // The box lies on the first page, which lets a test tell that page from the others in the
    // output.
    form_.Box({1440, 1440, 2880, 2880}).Fill(kRed).NoFrame();
    // Output of an earlier test must not be taken for this one's.
    DeleteFile(kPrinterOutput);
  }
};

TEST_F(PrintingOnPrinter, ARangeThatEndsBeforeItsStartIsPrintedBackwards) {
  struct SecondPageFirst : CPrintDialog {
    SecondPageFirst() : CPrintDialog(0) {}
    int DoModal() override {
      SetPages({2, 1});
      return IDOK;
    }
  };
  form_.NewPage();
  form_.NewPage();
  ShowForm();
  CPrintInfo job(CPrintInfo::Kind::Ask, std::make_unique<SecondPageFirst>());
  struct PrintLoop : CView {
    using CView::DoPrint;
  };
  (view().*&PrintLoop::DoPrint)(job);

  const std::vector<PrintedPage> pages = RenderPrintedPages();
  // Of three pages, 2 and 1 are printed in that order, so the red box comes second.
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(pages[0].ExtentOf(kRed).IsRectEmpty());
  EXPECT_FALSE(pages[1].ExtentOf(kRed).IsRectEmpty());
}

TEST_F(PrintingOnPrinter, ALandscapePageOfItsOwnSizeAsksForTheSheetUpright) {
  form_.NewPage({7200, 4320});
  ShowForm();
  view().SetCurrentPage(2);
  CFormPrintInfo job(CPrintInfo::Kind::Preview);
  ASSERT_TRUE(view().OnPreparePrinting(job));
  const DEVMODE& mode = *app_.printer().mode();
  EXPECT_EQ(mode.dmOrientation, DMORIENT_LANDSCAPE);
  // 4320 twips are 3 inches or 76.2 mm, and 7200 are 127 mm. Width and length describe the upright
  // sheet, and the orientation turns it.
  EXPECT_EQ(CSize(mode.dmPaperWidth, mode.dmPaperLength), CSize(762, 1270));
}

TEST_F(PrintingOnPrinter, EachSheetIsSetUpForThePaperOfItsPage) {
  form_.NewPage(*PAPER::GetSize(PAPER::FindBySize(11906, 16838)));
  form_.NewPage({15840, 12240});
  ShowForm();
  CFormPrintInfo job(CPrintInfo::Kind::Preview);
  ASSERT_TRUE(view().OnPreparePrinting(job));
  const auto sheet_of = [&](int page) {
    job.current_page = page;
    view().OnPrepareSheet(job.printer_dc, job);
    return CSize(GetDeviceCaps(job.printer_dc, PHYSICALWIDTH), GetDeviceCaps(job.printer_dc, PHYSICALHEIGHT));
  };
  // Page 1 is asked for last, to show that neither the A4 size nor the turned sheet carries over
  // to it.
  EXPECT_EQ(sheet_of(2), CSize(2479, 3508));  // A4 at 300 dots to the inch.
  EXPECT_EQ(sheet_of(3), CSize(3300, 2550));  // Letter, turned.
  EXPECT_EQ(sheet_of(1), CSize(2550, 3300));
}

TEST(PrinterDefaultsOnPrinter, FollowTheLayout) {
  CSheaf95App app;
  ASSERT_TRUE(app.printer().LoadDefault());
  // The reference is kept across the calls below, so the settings must change in place.
  const DEVMODE& mode = *app.printer().mode();
  app.SetPrinterPaperSize(7200, 4321);
  EXPECT_EQ(mode.dmPaperSize, DMPAPER_USER);
  EXPECT_EQ(mode.dmPaperLength, 1270);
  EXPECT_EQ(mode.dmPaperWidth, 762);
  app.SetPrinterPaperSize(11906, 16838);
  EXPECT_EQ(mode.dmPaperSize, DMPAPER_A4);
  // A standard size is named by dmPaperSize alone. With these flags still set, the driver would
  // also be told to heed the custom measures.
  EXPECT_FALSE(mode.dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH));

  app.LoadPrinterNames();
  // The call returns the name "Test Printer", while the names kept by the printer now say "Other".
  EXPECT_EQ(app.SetPrinterDevice("Other"), "Test Printer");
  EXPECT_EQ(PrinterNames::FromDevNames(app.printer().names().BuildDevNames()).device, "Other");
}

}  // namespace
