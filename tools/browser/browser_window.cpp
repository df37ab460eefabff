#include "browser/browser_window.h"

#include <cstdio>
#include <utility>

namespace {

constexpr char kWindowClass[] = "VellumStandInBrowser";
constexpr char kPlugInWindowClass[] = "VellumStandInPlugInWindow";
constexpr UINT kLoadNextRequest = WM_APP;
char form_type[] = "application/x-Vellumcraft";

void Register(const char* name, WNDPROC procedure) {
  WNDCLASS description{};
  description.lpfnWndProc = procedure;
  description.hInstance = GetModuleHandle(nullptr);
  description.hCursor = LoadCursor(nullptr, IDC_ARROW);
  description.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  description.lpszClassName = name;
  RegisterClass(&description);
}

HWND CreateChild(const char* class_name, DWORD style, HWND parent) {
  return CreateWindow(class_name, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent, nullptr,
                      GetModuleHandle(nullptr), nullptr);
}

std::string SaveToTemporaryFile(const std::string& content) {
  char folder[MAX_PATH];
  char path[MAX_PATH] = {};
  GetTempPath(MAX_PATH, folder);
  GetTempFileName(folder, "web", 0, path);
  if (std::FILE* file = std::fopen(path, "wb")) {
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
  }
  return path;
}

bool IsForm(const std::string& url, const WebReply& reply) {
  return reply.ok() && (lstrcmpi(reply.content_type.c_str(), form_type) == 0 || url.ends_with(".vlm"));
}

}  // namespace

BrowserWindow::BrowserWindow(PlugInLibrary& library, const CRect& place) : plugin_(library.functions()) {
  Register(kPlugInWindowClass, DefWindowProc);
  Register(kWindowClass, [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) CALLBACK {
    auto* browser = reinterpret_cast<BrowserWindow*>(GetWindowLongPtr(window, GWLP_USERDATA));
    return browser ? browser->OnMessage(message, wparam, lparam) : DefWindowProc(window, message, wparam, lparam);
  });
  window_ = CreateWindow(kWindowClass, "Browser", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, place.left, place.top,
                         place.Width(), place.Height(), nullptr, nullptr, GetModuleHandle(nullptr), nullptr);
  SetWindowLongPtr(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ShowWindow(window_, SW_SHOWNORMAL);
  SetForegroundWindow(window_);
}

BrowserWindow::~BrowserWindow() {
  if (window_) SendMessage(window_, WM_CLOSE, 0, 0);
}

bool BrowserWindow::Navigate(const std::string& address) {
  if (IsWebAddress(address)) return Load(address, {});
  char path[MAX_PATH] = {};
  GetFullPathName(address.c_str(), MAX_PATH, path, nullptr);
  ClosePage();
  if (GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES) return ShowForm(path, std::string("file:///") + path);
  // Told as a server that cannot be reached is told, so that whoever watches the replies hears of it too.
  const WebReply failure{0, "text/plain", address + " cannot be read (error " + std::to_string(GetLastError()) + ")."};
  if (on_reply) on_reply(failure);
  ShowText(failure.body);
  return false;
}

bool BrowserWindow::Load(const std::string& url, const std::optional<PostData>& post, const Request* request) {
  const WebReply reply = Fetch(url, user_agent, post);
  if (on_reply) on_reply(reply);
  if (reply.status == 0 && instance_) {  // The form stays, with what has been typed into it.
    MessageBox(window_, reply.body.c_str(), "Browser", MB_ICONEXCLAMATION);
    if (request) Notify(*request, NPRES_NETWORK_ERR);
    return false;
  }
  if (request) Notify(*request, NPRES_DONE);
  ClosePage();
  if (IsForm(url, reply)) {
    downloaded_file_ = SaveToTemporaryFile(reply.body);
    return ShowForm(downloaded_file_, url);
  }
  SetAddress(url);
  ShowText(reply.body);
  return false;
}

bool BrowserWindow::ShowForm(const std::string& path, const std::string& url) {
  CreateInstance();
  return DeliverFile(path, url);
}

void BrowserWindow::CreateInstance() {
  instance_ = std::make_unique<NPP_t>(NPP_t{nullptr, static_cast<PlugInPage*>(this)});
  plugin_.newp(form_type, instance_.get(), NP_FULL, 0, nullptr, nullptr, nullptr);
  plugin_window_ = CreateChild(kPlugInWindowClass, WS_CLIPCHILDREN, window_);
  FitPage();
}

bool BrowserWindow::DeliverFile(const std::string& path, const std::string& url) {
  SetAddress(url);
  NPStream stream{};
  stream.url = url.c_str();
  uint16_t stream_type = NP_NORMAL;
  plugin_.newstream(instance_.get(), form_type, &stream, FALSE, &stream_type);
  if (stream_type == NP_ASFILE) plugin_.asfile(instance_.get(), &stream, path.c_str());
  if (!instance_) return false;  // The page was closed while the plug-in asked something.
  plugin_.destroystream(instance_.get(), &stream, 0);
  return GetTopWindow(plugin_window_) != nullptr;
}

void BrowserWindow::ClosePage() {
  if (const std::unique_ptr<NPP_t> closing = std::move(instance_)) plugin_.destroy(closing.get(), nullptr);
  if (plugin_window_) DestroyWindow(std::exchange(plugin_window_, nullptr));
  if (text_window_) DestroyWindow(std::exchange(text_window_, nullptr));
  if (!downloaded_file_.empty()) DeleteFile(std::exchange(downloaded_file_, {}).c_str());
  page_text_.clear();
}

void BrowserWindow::Notify(const Request& request, NPReason reason) {
  if (!instance_ || !request.notify_data || !plugin_.urlnotify) return;
  plugin_.urlnotify(instance_.get(), request.url.c_str(), reason, *request.notify_data);
}

void BrowserWindow::ShowText(const std::string& text) {
  page_text_ = text;
  std::string shown;
  for (const char c : text) {
    if (c != '\r') shown += c == '\n' ? "\r\n" : std::string(1, c);
  }
  text_window_ = CreateChild("EDIT", WS_VSCROLL | ES_MULTILINE | ES_READONLY, window_);
  SendMessage(text_window_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_FIXED_FONT)), 0);
  SetWindowText(text_window_, shown.c_str());
  FitPage();
}

void BrowserWindow::SetAddress(const std::string& url) {
  url_ = url;
  SetWindowText(window_, (url + " - Browser").c_str());
}

void BrowserWindow::FitPage() {
  CRect room;
  GetClientRect(window_, &room);
  if (const HWND page = plugin_window_ ? plugin_window_ : text_window_)
    MoveWindow(page, 0, 0, room.right, room.bottom, TRUE);
  if (!instance_) return;
  plugin_place_.window = plugin_window_;
  plugin_place_.width = room.Width();
  plugin_place_.height = room.Height();
  plugin_.setwindow(instance_.get(), &plugin_place_);
}

NPError BrowserWindow::Ask(Request request) {
  if (const std::optional<NPError> answer = on_request ? on_request(request) : std::nullopt) return *answer;
  requests_.push_back(std::move(request));
  PostMessage(window_, kLoadNextRequest, 0, 0);
  return NPERR_NO_ERROR;
}

LRESULT BrowserWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      FitPage();
      return 0;
    case WM_SETFOCUS:
      if (const HWND form = plugin_window_ ? GetTopWindow(plugin_window_) : nullptr) SetFocus(form);
      return 0;
    case kLoadNextRequest: {
      const Request request = std::move(requests_.front());
      requests_.pop_front();
      Load(ResolveAddress(url_, request.url),
           request.post_data ? std::optional(PostData::Parse(*request.post_data)) : std::nullopt, &request);
      return 0;
    }
    case WM_CLOSE:
      ClosePage();
      SetWindowLongPtr(window_, GWLP_USERDATA, 0);
      DestroyWindow(std::exchange(window_, nullptr));
      return 0;
    default:
      return DefWindowProc(window_, message, wparam, lparam);
  }
}
