#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/browser_window.h"
#include "browser/picture.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/input.h"

// Removes the entries and settings that the plug-in keeps between visits.
void ForgetUserState();

// A browser window that keeps the plug-in's posts and navigation instead of carrying them out.
class TestBrowser : public BrowserWindow {
 public:
  explicit TestBrowser(PlugInLibrary& library, const CRect& place = {0, 0, 1100, 960});

  // Shows the file as if it had been downloaded from `url`, and waits until it is ready to be filled.
  bool Open(const std::string& path, const std::string& url = "http://example.com/forms/form.vlm");

  HWND frame() const;
  HWND view() const;
  HWND toolbar() const;
  void SendCommand(UINT id);

  // Where a point of the page, in twips, lies in the view at 100 %; the page is found by its colour.
  CPoint ViewPoint(CPoint twips) const;
  void ClickPage(CPoint twips) { Click(view(), ViewPoint(twips)); }

  // The body of the last post without its line breaks.
  std::string LastPostedPairs() const;

  std::vector<Request> requests;
  NPError answer = NPERR_NO_ERROR;
};

// Drives the built library as a browser does, starting from a machine on which it has never run. A form that is still
// open when the test ends is closed without saving.
class BrowserTest : public testing::Test {
 protected:
  BrowserTest();
  ~BrowserTest() override;

  // Unloads the library and loads it again, so that it reads its settings.
  void Restart();

  TemporaryFolder folder_;
  std::unique_ptr<PlugInLibrary> library_;
  std::unique_ptr<TestBrowser> browser_;
};
