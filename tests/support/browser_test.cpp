/*
 * Runs the plug-in library in a browser window, opens forms there, sends commands and keeps what
 * the plug-in requests. The fixture builds the library first and the window on top of it, and
 * takes them down in the opposite order. Requests pass through one callback into a list that the
 * tests read afterwards. Stored settings are removed before and after a test.
 */
#include "support/browser_test.h"

#include "resources/framework_ids.h"

namespace {

constexpr int kTwipsPerPixel = 15;

}  // namespace

void ForgetUserState() {
  RemoveFolder(WindowsFolder() + "\\Orvindelcache");
  for (const char* name : {"\\NPVELLUM.INI", "\\VLPREFS.INI", "\\vellum_tests.INI"}) {
    DeleteFile((WindowsFolder() + name).c_str());
  }
}

TestBrowser::TestBrowser(PlugInLibrary& library, const CRect& place) : BrowserWindow(library, place) {
  // The callback holds `this`, so the window must stay at its address for as long as requests can
  // come.
  on_request = [this](const Request& request) {
    requests.push_back(request);
    return answer;
  };
}

bool TestBrowser::Open(const std::string& path, const std::string& url) {
  ClosePage();
  CreateInstance();
  const bool opened = DeliverFile(path, url);
  PumpMessages();
  return opened;
}

HWND TestBrowser::frame() const { return plugin_window() ? GetTopWindow(plugin_window()) : nullptr; }

HWND TestBrowser::view() const { return GetDlgItem(frame(), AFX_IDW_PANE_FIRST); }

HWND TestBrowser::toolbar() const {
  HWND toolbar = nullptr;
  EnumChildWindows(
      frame(),
      [](HWND child, LPARAM found) CALLBACK {
        // The search goes on after a match and covers nested children too, so the last toolbar met
        // is the one returned.
        if (GetDlgCtrlID(child) == AFX_IDW_TOOLBAR) *reinterpret_cast<HWND*>(found) = child;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&toolbar));
  return toolbar;
}

void TestBrowser::SendCommand(UINT id) {
  SendMessage(frame(), WM_COMMAND, id, 0);
  PumpMessages();
}

CPoint TestBrowser::ViewPoint(CPoint twips) const {
  const Picture shown = Picture::Of(view());
  const COLORREF workspace = GetSysColor(COLOR_APPWORKSPACE);
  const CPoint middle = CRect({}, shown.size()).CenterPoint();
  // Walks in from the left and top edges along the middle lines until the workspace colour ends.
  // At 15 twips a pixel, the point (1500, 3000) then lies 100 pixels right of that corner and 200
  // below it.
  CPoint corner;
  while (shown.At(corner.x, middle.y) == workspace) ++corner.x;
  while (shown.At(middle.x, corner.y) == workspace) ++corner.y;
  return corner + CSize(twips.x / kTwipsPerPixel, twips.y / kTwipsPerPixel);
}

std::string TestBrowser::LastPostedPairs() const {
  if (requests.empty() || !requests.back().post_data) return "(nothing was posted)";
  std::string pairs = PostData::Parse(*requests.back().post_data).body;
  std::erase(pairs, '\n');
  return pairs;
}

BrowserTest::BrowserTest() {
  ForgetUserState();
  Restart();
}

BrowserTest::~BrowserTest() {
  // Must come before the window closes, since a form with changes may ask whether to save them.
  AllowMessages(IDNO);
  browser_.reset();
  library_.reset();
  ForgetUserState();
}

void BrowserTest::Restart() {
  // Both are let go before either is made anew; plain assignment would build the new library
  // object while the old one still existed.
  browser_.reset();
  library_.reset();
  library_ = std::make_unique<PlugInLibrary>();
  browser_ = std::make_unique<TestBrowser>(*library_);
}
