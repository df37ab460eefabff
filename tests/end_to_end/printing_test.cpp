// Printing and print preview in the browser.

#include <windows.h>

#include <commctrl.h>
#include <dlgs.h>

#include <functional>

#include "fielddata/text/format_codes.h"
#include "framework/base/module.h"
#include "framework/windows/window.h"
#include "model/objects/buttons/actions/command_actions.h"
#include "model/objects/core/object_type.h"
#include "model/objects/shapes/free_line.h"
#include "model/pages/layout.h"
#include "model/system/file_name.h"
#include "resources/command_ids.h"
#include "resources/printing_ids.h"
#include "resources/views_ids.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"
#include "support/gdi_coordinates.h"
#include "support/printed_pages.h"

namespace {

using testing::HasSubstr;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// One inch square, as 1440 twips make an inch.
constexpr CRect kInchBox(1440, 2880, 2880, 4320);
constexpr CRect kName(1440, 1440, 5760, 1800);
constexpr CRect kSendButton(7200, 1440, 8640, 1920);
constexpr CRect kPrintedButton(7200, 2880, 8640, 3360);

// Two pages, with a red box on the first and a blue one on the second.
class PrintTest : public BrowserTest {
 protected:
  // The name field has neither frame nor fill, so ink found there can only be the typed value, and
  // frameless boxes make the extent of a colour the box itself. Output left by an earlier job is
  // deleted, so that pages read later come from this test.
  PrintTest() {
    form_.Text("Name", kName).NoFrame().NoFill();
    form_.Box(kInchBox).Fill(kRed).NoFrame();
    form_.Button("Send", kSendButton).Submit("http://example.com/send").button().SetPrinted(false);
    form_.Button("Printed", kPrintedButton).button().SetPrinted(true);
    form_.NewPage();
    form_.Box(kInchBox).Fill(kBlue).NoFrame();
    DeleteFile(kPrinterOutput);
  }

  // Saves only now, so that a test or a derived fixture can still change form_ before the call.
  // The typing goes into Name, the current field when the form opens.
  void OpenAndType() {
    form_.Save(folder_ / "form.vlm");
    ASSERT_TRUE(browser_->Open(folder_ / "form.vlm"));
    Type("Ada");
  }

  // The field is current again, and still holds what was typed.
  void ExpectFillingToGoOn() {
    Press(VK_END);
    Type("m");
    browser_->ClickPage(kSendButton.CenterPoint());
    EXPECT_EQ(browser_->LastPostedPairs(), "name=Adam");
  }

  void ClickPreviewButton(int id) {
    Click(GetDlgItem(GetDlgItem(browser_->frame(), AFX_IDW_PREVIEW_BAR), id), {10, 10});
  }

  bool Shows(COLORREF colour) const {
    const Picture shown = Picture::Of(browser_->view());
    return shown.Count(colour, {CPoint(), shown.size()}) > 0;
  }

  FormBuilder form_;
};

using PrintOnPrinter = PrintTest;

// The suite PrintTest runs here without a printer. PrintOnPrinter is the same fixture under a
// second suite name, by which the tests that need a printer can be selected.
TEST_F(PrintTest, WithoutAPrinterNothingIsLost) {
  OpenAndType();
  for (const UINT command : {ID_FILE_PRINT, ID_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW}) {
    ExpectMessage("Could not start print job.");
    browser_->SendCommand(command);
  }
  ExpectFillingToGoOn();
}

TEST_F(PrintOnPrinter, EveryPageComesOutAtActualSizeWithItsValues) {
  OpenAndType();
  browser_->SendCommand(ID_ZOOM_50);
  browser_->SendCommand(ID_PRINT_DIRECT);
  browser_->SendCommand(ID_ZOOM_100);

  const std::vector<PrintedPage> pages = RenderPrintedPages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].size(), CSize(12240, 15840));
  for (const CRect box : {pages[0].ExtentOf(kRed), pages[1].ExtentOf(kBlue)}) {
    // The intersection proves that the box lies within the expected one enlarged by 20 twips, and
    // the union that it covers the one shrunk by 20. Together they hold each edge to 20 twips: the
    // left one must lie from 1420 to 1460.
    EXPECT_EQ(box & kInchBox.Inflated(20, 20), box);
    EXPECT_EQ(box | kInchBox.Inflated(-20, -20), box);
  }
  EXPECT_FALSE(pages[0].IsBlank(kName));
  EXPECT_FALSE(pages[0].IsBlank(kPrintedButton));
  EXPECT_TRUE(pages[0].IsBlank(kSendButton));
  EXPECT_TRUE(pages[1].IsBlank(kName));
  ExpectFillingToGoOn();
}

TEST_F(PrintOnPrinter, ThePrintActionAsksNothing) {
  constexpr CRect kPrintButton = kPrintedButton + CPoint(0, 1440);
  FormBuilder form;
  form.Text("Name", kName).NoFrame().NoFill();
  // At the same place as in form_, so that ExpectFillingToGoOn can click it in this form too.
  form.Button("Send", kSendButton).Submit("http://example.com/send");
  form.Button("Print", kPrintButton).Action(std::make_unique<PRINT_ACTION>());
  form.Save(folder_ / "form.vlm");
  ASSERT_TRUE(browser_->Open(folder_ / "form.vlm"));
  Type("Ada");
  browser_->ClickPage(kPrintButton.CenterPoint());

  const std::vector<PrintedPage> pages = RenderPrintedPages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_FALSE(pages[0].IsBlank(kName));
  ExpectFillingToGoOn();
}

// Windows 95 keeps GDI's coordinates in 16 bits and would draw what lies beyond them wrapped back onto the page.
TEST_F(PrintOnPrinter, ObjectsFarOffThePageChangeNeitherScreenNorPaper) {
  const auto shown_and_printed = [&](bool far_objects) {
    FormBuilder form;
    form.Box(kInchBox).Fill(kRed).Shadow(kBlue, 60);
    form.Ellipse({4320, 2880, 7200, 4320}).Fill(kBlue);
    form.Label("Total", {1440, 4800, 4320, 5160});
    form.Line({1440, 5400}, {10080, 5400});
    if (far_objects) {
      // 40000 lies beyond the 16-bit limit of 32767. The three corners put the objects off the
      // page sideways, vertically and both ways, on either side.
      for (const int distance : {40000, -40000}) {
        for (const CPoint corner : {CPoint(distance, 1440), CPoint(1440, distance), CPoint(distance, distance)}) {
          const CRect rect(corner, CSize(2880, 1440));
          form.Box(rect).Fill(kRed).Shadow(kBlue, 60);
          form.Ellipse(rect).Fill(kBlue);
          form.Label("Far", rect);
          form.Line(rect.TopLeft(), {rect.right, rect.top});
        }
      }
    }
    const std::string path = folder_ / (far_objects ? "far.vlm" : "near.vlm");
    form.Save(path);
    // Made before the form opens, so that it sees the coordinates used for the screen as well as
    // those for the paper.
    const GdiCoordinateWatch watch(GetModuleHandle("NPVELLUM.dll"));
    EXPECT_TRUE(browser_->Open(path));
    Picture shown = Picture::Of(browser_->view());
    DeleteFile(kPrinterOutput);
    browser_->SendCommand(ID_PRINT_DIRECT);
    EXPECT_LE(watch.farthest(), INT16_MAX);
    return std::pair(std::move(shown), RenderPrintedPages());
  };

  const auto [near_shown, near_printed] = shown_and_printed(false);
  const auto [far_shown, far_printed] = shown_and_printed(true);
  // Two empty pictures would also be equal, so the near one must show something.
  EXPECT_GT(near_shown.Count(kRed, {CPoint(), near_shown.size()}), 0);
  EXPECT_TRUE(far_shown == near_shown);
  ASSERT_EQ(near_printed.size(), 1u);
  EXPECT_TRUE(far_printed == near_printed);
}

// The slanted line reaches 100,000 twips to the left of the page and crosses its left edge at 11,440; the wide one's
// centre line lies just off the page, and its pen reaches onto it.
TEST_F(PrintOnPrinter, LinesReachingOffThePageKeepTheirCourseOnPaper) {
  FormBuilder form;
  const auto line = [&](CPoint from, CPoint to, COLORREF colour, int width) {
    ObjectHandle handle = form.Object(ObjectType::FreeLine, CRect(from, to));
    handle.Frame(colour, width);
    // The rectangle alone does not say which way the line runs, so its end points are set as well.
    // The cast holds because the object was created as a FreeLine.
    static_cast<FLINE&>(handle.object()).SetEndPoints(from, to);
  };
  line({-100000, 1440}, {10000, 12440}, kRed, 20);
  line({-30, 6000}, {-30, 8000}, kBlue, 150);
  form.Save(folder_ / "far.vlm");
  ASSERT_TRUE(browser_->Open(folder_ / "far.vlm"));
  const GdiCoordinateWatch watch(GetModuleHandle("NPVELLUM.dll"));
  browser_->SendCommand(ID_PRINT_DIRECT);
  EXPECT_LE(watch.farthest(), INT16_MAX);
  const std::vector<PrintedPage> printed = RenderPrintedPages();
  ASSERT_EQ(printed.size(), 1u);
  // The line falls 11000 over 110000, one in ten. If the print starts at x = 360, it must enter at
  // 1440 + 11000 * 100360 / 110000 = 11476.
  const CRect slanted = printed[0].ExtentOf(kRed);
  const CRect wide = printed[0].ExtentOf(kBlue);
  // Where the line enters what the printer prints, it lies on its own course.
  EXPECT_NEAR(slanted.top, 1440 + 11000 * (100000 + slanted.left) / 110000, 60);
  EXPECT_NEAR(slanted.bottom, 12440, 60);
  // The pen's round ends reach half its width beyond the end points.
  EXPECT_NEAR(wide.top, 6000 - 75, 30);
  EXPECT_NEAR(wide.bottom, 8000 + 75, 30);
  EXPECT_NEAR(wide.right, 45, 20);
}

// Each word is underlined in a colour of its own, by which it is found again.
TEST_F(PrintOnPrinter, LinesBreakWhereTheyDoOnTheScreenAtEveryZoom) {
  constexpr int kStep = 51;  // Fifths survive the printer's rounding of colours.
  std::string text = EncodeFormatCode(CodeLetter::Underline, static_cast<uint8_t>(UnderlineKind::Words));
  std::vector<COLORREF> colours;
  for (const char* word : {"Illicit", "little", "mills", "will", "fill", "their", "tills,", "while", "mammoth",
                           "woodwork", "warms", "a", "meadow", "till", "it", "wilts."}) {
    // Red counts up within each four words and green from one four to the next: word 6 gets 2 *
    // 51, 1 * 51 and 51. The constant blue keeps all sixteen apart from black.
    colours.push_back(RGB(colours.size() % 4 * kStep, colours.size() / 4 * kStep, kStep));
    text += EncodeFormatChange({}, {.colour = colours.back()}) + word + ' ';
  }
  FormBuilder form;
  form.Label(text, {400, 400, 2500, 2800});
  form.Save(folder_ / "words.vlm");
  ASSERT_TRUE(browser_->Open(folder_ / "words.vlm"));
  const auto words_that_open_lines = [&](const auto& picture) {
    std::vector<size_t> words;
    int right = INT_MAX;
    for (size_t word = 0; word < colours.size(); ++word) {
      const CRect place = picture.ExtentOf(colours[word]);
      EXPECT_FALSE(place.IsRectEmpty()) << word;
      // A word opens a line when its centre lies left of the right edge of the word before it.
      // INT_MAX makes the first word count. With a previous right edge of 2000, a centre at 600
      // opens a line and one at 2200 does not. Only positions within one picture are compared, so
      // twips and pixels serve alike.
      if (place.CenterPoint().x < std::exchange(right, place.right)) words.push_back(word);
    }
    return words;
  };

  browser_->SendCommand(ID_PRINT_DIRECT);
  const std::vector<PrintedPage> pages = RenderPrintedPages();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<size_t> on_paper = words_that_open_lines(pages[0]);
  EXPECT_GE(on_paper.size(), 4u);
  for (const UINT zoom : {ID_ZOOM_50, ID_ZOOM_75, ID_ZOOM_100, ID_ZOOM_150}) {
    browser_->SendCommand(zoom);
    EXPECT_EQ(words_that_open_lines(Picture::Of(browser_->view())), on_paper) << zoom;
  }
}

TEST_F(PrintOnPrinter, DataOnlyLeavesTheFormOut) {
  form_.model().GetLayoutOfPage(1)->SetPrintsDataOnly(true);
  OpenAndType();
  browser_->SendCommand(ID_PRINT_DIRECT);
  const std::vector<PrintedPage> pages = RenderPrintedPages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_FALSE(pages[0].IsBlank(kName));
  EXPECT_TRUE(pages[0].IsBlank({0, kName.bottom, 12240, 15840}));
}

// A third page, landscape, with a red box beyond the short side of the sheet.
class MixedPagesOnPrinter : public PrintTest {
 protected:
  static constexpr CRect kBeyondTheShortSide{12960, 1440, 14400, 2880};
  // Turned by a quarter, a point x, y of the landscape page lands at y, 15840 - x. The box's top
  // and bottom, 1440 and 2880, become its sides, and 15840 - 14400 = 1440 and 15840 - 12960 = 2880
  // its top and bottom.
  static constexpr CRect kTurned{1440, 1440, 2880, 2880};  // Where the printer puts that box on the upright sheet.

  MixedPagesOnPrinter() {
    form_.NewPage({15840, 12240});
    form_.Box(kBeyondTheShortSide).Fill(kRed).NoFrame();
  }

  // Holds each edge to 20 twips. A colour that was not printed gives an empty box, which passes
  // the first check but fails the second, because its union with the shrunk box is that box.
  static void ExpectAbout(const CRect& box, const CRect& expected) {
    EXPECT_EQ(box & expected.Inflated(20, 20), box);
    EXPECT_EQ(box | expected.Inflated(-20, -20), box);
  }

  // Opens the form and prints it on the current printer, first with page 1 shown and then with page 3.
  void PrintWithEitherKindShown(const std::function<void(const std::vector<PrintedPage>&)>& check) {
    OpenAndType();
    for (const int shown : {1, 3}) {
      SCOPED_TRACE(shown);
      // No steps for page 1 and two for page 3; the count holds because the first round leaves
      // page 1 shown.
      for (int page = 1; page < shown; ++page) browser_->SendCommand(ID_NEXT_PAGE);
      DeleteFile(kPrinterOutput);
      browser_->SendCommand(ID_PRINT_DIRECT);
      const std::vector<PrintedPage> pages = RenderPrintedPages();
      ASSERT_EQ(pages.size(), 3u);
      ExpectAbout(pages[0].ExtentOf(kRed), kInchBox);  // Upright, whichever page is shown.
      check(pages);
    }
  }
};

TEST_F(MixedPagesOnPrinter, EachSheetIsLaidOutAsItsOwnPage) {
  PrintWithEitherKindShown([](const std::vector<PrintedPage>& pages) {
    ExpectAbout(pages[1].ExtentOf(kBlue), kInchBox);
    ExpectAbout(pages[2].ExtentOf(kRed), kTurned);
  });
}

TEST_F(MixedPagesOnPrinter, TheDataOnlyChoiceIsEachPagesOwn) {
  form_.model().GetLayoutOfPage(3)->SetPrintsDataOnly(true);
  PrintWithEitherKindShown(
      [](const std::vector<PrintedPage>& pages) { EXPECT_TRUE(pages[2].ExtentOf(kRed).IsRectEmpty()); });
}

TEST_F(MixedPagesOnPrinter, ThePreviewShowsEachSheetAsItWouldPrint) {
  OpenAndType();
  browser_->SendCommand(ID_FILE_PRINT_PREVIEW);
  Press(VK_NEXT);  // Pages 2 and 3, side by side.
  UpdateWindow(browser_->view());
  const Picture shown = Picture::Of(browser_->view());
  const auto paper_in = [&](int left, int right) {
    CRect paper;
    for (int y = 0; y < shown.size().cy; ++y) {
      for (int x = left; x < right; ++x) {
        if (shown.At(x, y) == RGB(255, 255, 255)) paper = paper | CRect(x, y, x + 1, y + 1);
      }
    }
    return paper;
  };
  const int middle = shown.size().cx / 2;
  const CRect portrait = paper_in(0, middle);
  const CRect landscape = paper_in(middle, shown.size().cx);
  EXPECT_LT(portrait.Width(), portrait.Height());
  EXPECT_GT(landscape.Width(), landscape.Height());
  EXPECT_NEAR(landscape.Width(), portrait.Width(), 1);  // Each as wide as its half allows.
  EXPECT_TRUE(Shows(kBlue) && Shows(kRed));
  Press(VK_ESCAPE);
}

TEST_F(PrintOnPrinter, TheDialogChoosesThePagesAndTheFile) {
  OpenAndType();
  // The handler is set before the command, because the dialog is modal and holds the command until
  // it is closed.
  ExpectDialog([](HWND dialog) { PushButton(dialog, IDCANCEL); });
  browser_->SendCommand(ID_FILE_PRINT);

  ExpectDialog([](HWND dialog) {
    EXPECT_TRUE(IsDlgButtonChecked(dialog, IDC_DOUBLE_SIDED));
    EXPECT_TRUE(IsDlgButtonChecked(dialog, IDC_SHADE_FINE));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_USE_PCL)));
    // Chooses a page range that starts at page 2, and printing to a file; the file's name is asked
    // for after OK.
    CheckRadioButton(dialog, rad1, rad3, rad3);
    SetDlgItemInt(dialog, edt1, 2, FALSE);
    CheckDlgButton(dialog, chx1, BST_CHECKED);
    PushButton(dialog, IDOK);
  });
  ExpectFileDialog(folder_ / "pages.prn");
  browser_->SendCommand(ID_FILE_PRINT);
  const std::vector<PrintedPage> pages = RenderPrintedPages(folder_ / "pages.prn");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_FALSE(pages[0].ExtentOf(kBlue).IsRectEmpty());
  EXPECT_FALSE(FileExists(kPrinterOutput));

  browser_->SendCommand(ID_PRINT_DIRECT);  // To the printer again.
  EXPECT_EQ(RenderPrintedPages().size(), 2u);
}

// Runs `action` from the first message loop that follows, however short that is.
void AtOnce(std::function<void()> action) {
  Later(std::move(action), 0);
  // By the time the next message loop starts, the action is due, so even a loop that runs only
  // briefly gets to it.
  Sleep(50);
}

// Acts on the progress dialog of the next job, once that has begun its first page.
void WhilePrinting(std::function<void(HWND progress)> act) {
  static std::function<void(HWND)> pending;
  static constexpr SUBCLASSPROC kOnPageLabel = [](HWND label, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                                  DWORD_PTR) CALLBACK {
    // The job's first change of the label arms the action. Emptying pending makes it run once,
    // though later pages may change the label again, and running it from the message loop lets the
    // label take its new text first.
    if (message == WM_SETTEXT && pending) AtOnce(std::bind(std::exchange(pending, {}), GetParent(label)));
    return DefSubclassProc(label, message, wparam, lparam);
  };
  pending = std::move(act);
  // The print command has to follow directly: the next message loop must be the job's, with its
  // progress dialog as the active window.
  AtOnce([] { EXPECT_TRUE(SetWindowSubclass(GetDlgItem(GetActiveWindow(), IDC_PRINTING_PAGE), kOnPageLabel, 0, 0)); });
}

TEST_F(PrintOnPrinter, CancelAbortsTheJob) {
  OpenAndType();
  WhilePrinting([](HWND progress) {
    EXPECT_EQ(GetWindowTextOf(GetDlgItem(progress, IDC_PRINTING_PRINTER)), "Test Printer");
    EXPECT_EQ(GetWindowTextOf(GetDlgItem(progress, IDC_PRINTING_PAGE)), "Page 1");
    PushButton(progress, IDCANCEL);
  });
  browser_->SendCommand(ID_PRINT_DIRECT);
  // A finished PostScript job ends with %%EOF, so its absence shows that the job was cut short.
  EXPECT_THAT(ReadWholeFile(kPrinterOutput), Not(HasSubstr("%%EOF")));

  AtOnce([] { PushButton(GetActiveWindow(), IDCANCEL); });  // Before the first page it is no failure either.
  browser_->SendCommand(ID_PRINT_DIRECT);
  ExpectFillingToGoOn();
}

TEST_F(PrintOnPrinter, TheBrowserMayLeaveThePageInTheMiddleOfAJob) {
  OpenAndType();
  AllowMessages(IDNO);
  // Takes the page away while the print command is still on the stack, so the job must end without
  // finishing its pages.
  WhilePrinting([this](HWND) { browser_->ClosePage(); });
  browser_->SendCommand(ID_PRINT_DIRECT);
  EXPECT_THAT(ReadWholeFile(kPrinterOutput), Not(HasSubstr("%%EOF")));
  EXPECT_TRUE(IsWindowEnabled(browser_->window()));
}

TEST_F(PrintOnPrinter, AJobEndsWhenTheBrowserQuitsAndSavingIsStillOffered) {
  OpenAndType();
  // Whichever loop takes WM_QUIT consumes it, so the job has to post it again for the browser. The
  // check at the end finds it with its code 7 and removes it, lest it end a later loop.
  WhilePrinting([](HWND) { PostQuitMessage(7); });
  SendMessage(browser_->frame(), WM_COMMAND, ID_PRINT_DIRECT, 0);
  EXPECT_THAT(ReadWholeFile(kPrinterOutput), Not(HasSubstr("%%EOF")));

  ExpectMessage("Do you want to save information entered on the form?", IDNO);
  browser_->ClosePage();
  MSG quit{};
  EXPECT_TRUE(PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 7u);
}

TEST_F(PrintOnPrinter, ThePreviewTakesTheFrameAndGivesItBack) {
  OpenAndType();
  const HWND form_view = browser_->view();
  browser_->SendCommand(ID_FILE_PRINT_PREVIEW);
  EXPECT_FALSE(IsWindowVisible(form_view));
  EXPECT_TRUE(Shows(kRed) && Shows(kBlue));
  ClickPreviewButton(ID_PREVIEW_TWO_PAGES);
  EXPECT_TRUE(Shows(kRed) && !Shows(kBlue));
  ClickPreviewButton(ID_PREVIEW_NEXT);
  ClickPreviewButton(ID_PREVIEW_ZOOM_IN);
  const Picture shown = Picture::Of(browser_->view());
  // One square inch at full size on a 96 dpi screen. The 400 pixels allowed are about one row
  // along each side, 4 * 96 = 384.
  EXPECT_NEAR(shown.Count(kBlue, {CPoint(), shown.size()}), 96 * 96, 400);
  Press(VK_ESCAPE);
  EXPECT_EQ(browser_->view(), form_view);

  browser_->SendCommand(ID_FILE_PRINT_PREVIEW);
  ExpectDialog([](HWND dialog) { PushButton(dialog, IDOK); });
  ClickPreviewButton(ID_PREVIEW_PRINT);
  EXPECT_EQ(RenderPrintedPages().size(), 2u);

  // Scheduled first, because the next command returns only when the preview is closed.
  Later([this] { ClickPreviewButton(ID_PREVIEW_CLOSE); }, 300);
  browser_->SendCommand(ID_PRINT_PREVIEW_AND_WAIT);
  ExpectFillingToGoOn();
}

TEST_F(PrintOnPrinter, LeavingThePageDuringAPreviewStillOffersToSave) {
  OpenAndType();
  browser_->SendCommand(ID_FILE_PRINT_PREVIEW);
  ExpectMessage("Do you want to save information entered on the form?", IDNO);
  browser_->ClosePage();
}

// The library with the print program beside it, in a folder whose name has a blank.
class PrintProgramOnPrinter : public PrintTest {
 protected:
  PrintProgramOnPrinter() {
    CreateDirectory(plugins_.c_str(), nullptr);
    CopyOneFile(GetModuleDirectory() + "\\NPVELLUM.dll", plugins_ + "\\NPVELLUM.dll", false);
    // The base class has already set up a library and a browser. The browser goes first, as it
    // uses the library.
    browser_.reset();
    library_.reset();
    library_ = std::make_unique<PlugInLibrary>(kPlugInInterfaceVersion, plugins_ + "\\NPVELLUM.dll");
    browser_ = std::make_unique<TestBrowser>(*library_);
  }

  ~PrintProgramOnPrinter() override {
    // The program stays open between jobs, and Windows does not let the file of a running program
    // be deleted.
    if (const HWND program = FindWindow("VederUve Window", nullptr)) SendMessage(program, WM_CLOSE, 0, 0);
  }

  // The form copy that the program was given by that route.
  std::string AwaitJob(const std::string& route) {
    // Waits, with messages still being handled, until the log names the route. An entry such as
    // started:/f"C:\a.vlm" /d yields C:\a.vlm, the text between its first quote and the log's
    // last, so the entry wanted must be the newest. Otherwise the result is a text with the whole
    // log in it, which the caller fails to open as a form and reports.
    std::string log;
    PumpUntil([&] { return (log = ReadWholeFile(plugins_ + "\\VLPrint.log")).find(route) != std::string::npos; }, 60);
    const size_t start = log.find(route + "/f\"");
    if (start == std::string::npos || !log.ends_with("\" /d\n")) return "no job in: " + log;
    const size_t path = log.find('"', start) + 1;
    return log.substr(path, log.rfind('"') - path);
  }

  const std::string plugins_ = folder_ / "plug ins";
};

TEST_F(PrintProgramOnPrinter, TakesTheJobWhetherItRunsOrNot) {
  CopyOneFile(GetModuleDirectory() + "\\print_program.exe", plugins_ + "\\VLPrint.exe", false);
  OpenAndType();
  // The first job finds no program running and starts it; the second is handed to the one still
  // open.
  for (const char* route : {"started:", "posted: "}) {
    browser_->SendCommand(ID_PRINT_DIRECT);
    const std::string copy = AwaitJob(route);
    {
      FDOCUMENT form;
      ASSERT_TRUE(form.OnOpenDocument(copy)) << copy;
      EXPECT_EQ(form.GetFormModel().GetPrintJob().device, "Test Printer");
      EXPECT_EQ(form.GetFormModel().GetPrintJob().last_page, 2);
    }
    DeleteFileAlways(copy);
  }
  EXPECT_FALSE(FileExists(kPrinterOutput));
}

TEST_F(PrintProgramOnPrinter, WhenItCannotStartTheFormPrintsItselfAndNoCopyIsLeft) {
  // An empty file is there to be found but cannot be run.
  WriteWholeFile(plugins_ + "\\VLPrint.exe", "");
  OpenAndType();
  // Taken after the form is open, so that files made by opening it do not count as a difference.
  const std::set<std::string> files = SystemTemporaryFiles();
  browser_->SendCommand(ID_PRINT_DIRECT);
  EXPECT_EQ(SystemTemporaryFiles(), files);
  EXPECT_EQ(RenderPrintedPages().size(), 2u);
}

}  // namespace
