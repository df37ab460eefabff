/*
 * Plays the browser's part towards the plug-in: it fills both function tables, opens a form in
 * each of several pages, and closes them out of order to see which page then holds the main
 * window. The tables and InitInstance must be ready before the first page, and each page is left
 * before ExitInstance.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <deque>

#include "host/application/plugin_app.h"
#include "host/plugin/browser.h"
#include "host/plugin/plugin_functions.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"

namespace {

// Instances driven in this process as the browser drives them, so that the application's main window can be seen.
class PlugInInstances : public testing::Test {
 protected:
  struct Page {
    NPP_t instance{};
    HWND window = nullptr;
  };

  PlugInInstances() {
    browser_.memalloc = [](uint32_t size) { return std::malloc(size); };
    browser_.memfree = [](void* block) { std::free(block); };
    SetBrowserFunctions(&browser_);
    FillPlugInFunctions(plugin_);
    app_.InitInstance();
    FormBuilder form;
    form.Text("Name");
    form.Save(form_path_);
  }

  ~PlugInInstances() override {
    AllowMessages(IDNO);
    for (Page& page : pages_) Leave(page);
    app_.ExitInstance();
    SetBrowserFunctions(nullptr);
    ForgetUserState();
  }

  // Makes the calls in the order that a browser does: the instance, its window, the stream, and
  // then the file that the stream was saved to, which here is the form built by the constructor.
  Page& Show() {
    Page& page = pages_.emplace_back();
    page.window = CreateWindow("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    plugin_.newp(nullptr, &page.instance, NP_FULL, 0, nullptr, nullptr, nullptr);
    NPWindow place{};
    place.window = page.window;
    plugin_.setwindow(&page.instance, &place);
    NPStream stream{};
    stream.url = "http://example.com/form.vlm";
    uint16_t stream_type = NP_NORMAL;
    plugin_.newstream(&page.instance, nullptr, &stream, false, &stream_type);
    plugin_.asfile(&page.instance, &stream, form_path_.c_str());
    PumpMessages();
    return page;
  }

  // The instance goes before the window that it was given. Clearing page.window makes a second
  // call do nothing, so the destructor can pass over pages that a test has already left.
  void Leave(Page& page) {
    if (!page.window) return;
    plugin_.destroy(&page.instance, nullptr);
    DestroyWindow(std::exchange(page.window, nullptr));
    PumpMessages();
  }

  // The page whose form's frame is the main window.
  static HWND MainWindowPage() {
    const CWnd* main_window = AfxGetMainWnd();
    return main_window ? GetParent(main_window->hwnd()) : nullptr;
  }

  TemporaryFolder folder_;
  const std::string form_path_ = folder_ / "form.vlm";
  NPNetscapeFuncs browser_{};
  NPPluginFuncs plugin_{};
  FPlugInApp app_;
  // A deque, because adding a page must not move the earlier ones: tests hold references to them,
  // and the plug-in was given the addresses of their instances.
  std::deque<Page> pages_;
};

TEST_F(PlugInInstances, TheMainWindowPassesToTheLatestFormStillOpen) {
  Page& first = Show();
  Page& second = Show();
  Page& third = Show();
  ASSERT_EQ(MainWindowPage(), third.window);

  Leave(third);
  EXPECT_EQ(MainWindowPage(), second.window);
  // The first page does not hold the main window, so closing it must change nothing.
  Leave(first);
  EXPECT_EQ(MainWindowPage(), second.window);
  Leave(second);
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

}  // namespace
