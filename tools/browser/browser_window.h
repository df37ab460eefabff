#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "browser/plugin_library.h"
#include "browser/web_client.h"
#include "framework/base/geometry.h"

// Stands in for a browser: one window that shows one page, either a form through the plug-in or a server's reply as
// text. It carries out the plug-in's posts and navigation from its message loop, as a browser does.
class BrowserWindow : private PlugInPage {
 public:
  // Something that the plug-in has asked the browser to load.
  struct Request {
    std::string url;
    std::string target;
    std::optional<std::string> post_data;
    std::optional<void*> notify_data = {};  // Only for a request whose end the plug-in asked to hear of.
  };

  explicit BrowserWindow(PlugInLibrary& library, const CRect& place = {0, 0, 1100, 960});
  ~BrowserWindow();
  BrowserWindow(const BrowserWindow&) = delete;
  BrowserWindow& operator=(const BrowserWindow&) = delete;

  // Replaces the page with a local file or a web address. True when a form is then showing.
  bool Navigate(const std::string& address);

  // The steps of showing a form, and of leaving it.
  void CreateInstance();
  bool DeliverFile(const std::string& path, const std::string& url);
  void ClosePage();
  // Tells the plug-in how a request ended, if it asked to hear of it and its page is still shown.
  void Notify(const Request& request, NPReason reason);

  HWND window() const { return window_; }  // Null once the user has closed it.
  HWND plugin_window() const { return plugin_window_; }
  NPP instance() const { return instance_.get(); }
  const std::string& page_text() const { return page_text_; }  // Empty while a form is showing.

  std::string user_agent = "Mozilla/3.01 (Win95; I)";

  // Sees each request first. It may answer for the browser, which then loads nothing.
  std::function<std::optional<NPError>(const Request&)> on_request;
  std::function<void(const WebReply&)> on_reply;

 private:
  const char* UserAgent() override { return user_agent.c_str(); }
  NPError GetUrl(const std::string& url, const std::string& target) override { return Ask({url, target, {}}); }
  NPError PostUrl(const std::string& url, const std::string& target, const std::string& data,
                  void* notify_data) override {
    return Ask({url, target, data, notify_data});
  }

  NPError Ask(Request request);
  bool Load(const std::string& url, const std::optional<PostData>& post, const Request* request = nullptr);
  bool ShowForm(const std::string& path, const std::string& url);
  void ShowText(const std::string& text);
  void SetAddress(const std::string& url);
  void FitPage();
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);

  const NPPluginFuncs& plugin_;
  HWND window_ = nullptr;
  HWND plugin_window_ = nullptr;
  HWND text_window_ = nullptr;
  std::unique_ptr<NPP_t> instance_;
  NPWindow plugin_place_{};
  std::string url_;
  std::string downloaded_file_;
  std::string page_text_;
  std::deque<Request> requests_;
};
