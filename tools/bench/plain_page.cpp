/*
 * Measures what the bare platform takes to read a form's stream, make a window, paint a page and
 * move the focus. The drawing is laid out in pixels once, and a child window's procedure paints
 * it, finding its page through the window's user data. Each timed method first brings the windows
 * into a known state, so that only the work itself falls within the clock.
 */
#include "bench/plain_page.h"

#include <objbase.h>

#include <stdexcept>

#include "bench/timing.h"
#include "framework/io/storage.h"

namespace {

constexpr char kWindowClass[] = "PlainPage";
// At 96 pixels to the inch, 1440 / 96 = 15, and a Letter sheet of 8.5 by 11 inches is 816 by 1056
// pixels.
constexpr int kTwipsPerPixel = 15;
constexpr CRect kLetterPage(0, 0, 816, 1056);

// The measures in MakeEntry are multiples of 15, so nothing is lost here: rows 570 twips apart
// come out 38 pixels apart.
CRect ToPixels(const CRect& twips) {
  return CRect(twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel, twips.right / kTwipsPerPixel,
               twips.bottom / kTwipsPerPixel);
}

HWND CreateChild(HWND parent, const CRect& place) {
  return CreateWindow(kWindowClass, "", WS_CHILD | WS_VISIBLE, place.left, place.top, place.Width(), place.Height(),
                      parent, nullptr, nullptr, nullptr);
}

}  // namespace

void ReadContents(const std::string& path) {
  // Widens byte by byte, which is right for ASCII names only.
  const std::wstring name(path.begin(), path.end());
  ComPtr<IStorage> storage;
  ComPtr<IStream> stream;
  STATSTG facts{};
  if (FAILED(StgOpenStorage(name.c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, storage.put())) ||
      FAILED(storage->OpenStream(L"Contents", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.put())) ||
      FAILED(stream->Stat(&facts, STATFLAG_NONAME))) {
    throw std::runtime_error(path + " cannot be read.");
  }
  std::vector<char> bytes(facts.cbSize.LowPart);
  stream->Read(bytes.data(), bytes.size(), nullptr);
}

PageDrawing::PageDrawing() {
  for (int index = 0; index < kFieldsPerPage; ++index) {
    Entry& entry = entries_.emplace_back(MakeEntry(index));
    entry.label_rect = ToPixels(entry.label_rect);
    entry.field_rect = ToPixels(entry.field_rect);
  }
  LOGFONT font{};
  // A negative height asks for the size of the characters without their leading: 10 points are 200
  // twips, and -200 / 15 gives -13.
  font.lfHeight = -kPoints * kTwipsPerPoint / kTwipsPerPixel;
  lstrcpy(font.lfFaceName, kTypeface);
  font_.reset(CreateFontIndirect(&font));
}

void PageDrawing::Write(HDC dc, const std::string& text, const CRect& rect) const {
  TextOut(dc, rect.left + 2, rect.top + 2, text.data(), text.size());
}

void PageDrawing::Paint(HDC dc) const {
  PatBlt(dc, 0, 0, kLetterPage.right, kLetterPage.bottom, WHITENESS);
  SetBkMode(dc, TRANSPARENT);
  // The earlier font goes back at the end, so that the device context does not keep hold of font_.
  const HGDIOBJ previous_font = SelectObject(dc, font_);
  for (const Entry& entry : entries_) {
    Write(dc, entry.label, entry.label_rect);
    FillRect(dc, &entry.field_rect, fill_);
    FrameRect(dc, &entry.field_rect, frame_);
    Write(dc, entry.value, entry.field_rect);
  }
  SelectObject(dc, previous_font);
}

void PageDrawing::PaintField(HDC dc, int index) const {
  const Entry& entry = entries_[index];
  SetBkMode(dc, TRANSPARENT);
  const HGDIOBJ previous_font = SelectObject(dc, font_);
  FillRect(dc, &entry.field_rect, fill_);
  FrameRect(dc, &entry.field_rect, frame_);
  Write(dc, entry.value, entry.field_rect);
  SelectObject(dc, previous_font);
}

PlainPage::PlainPage(const CRect& place) {
  WNDCLASS description{};
  description.lpszClassName = kWindowClass;
  description.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) CALLBACK -> LRESULT {
    // The top-level window has no user data, nor has a child while it is being created, so their
    // messages take the default way.
    const auto* page = reinterpret_cast<PlainPage*>(message == WM_PAINT ? GetWindowLongPtr(window, GWLP_USERDATA) : 0);
    if (!page) return DefWindowProc(window, message, wparam, lparam);
    PAINTSTRUCT painting;
    page->drawing_.Paint(BeginPaint(window, &painting));
    EndPaint(window, &painting);
    return 0;
  };
  // Both the top-level window and its children are of this class, so it comes before them.
  RegisterClass(&description);
  window_ = CreateWindow(kWindowClass, "Floor", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, place.left,
                         place.top, place.Width(), place.Height(), nullptr, nullptr, nullptr, nullptr);
  CreatePage();
}

PlainPage::~PlainPage() { DestroyWindow(window_); }

void PlainPage::CreatePage() {
  page_ = CreateChild(window_, kLetterPage);
  // WM_PAINT waits for the message loop or a forced redraw, so the pointer is in place before the
  // first painting.
  SetWindowLongPtr(page_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

double PlainPage::Open(const std::string& path) {
  // The old page goes before the clock starts. The new one is painted as the waiting messages are
  // handled, which is inside the time.
  DestroyWindow(page_);
  HandleWaitingMessages();
  return Milliseconds([&] {
    ReadContents(path);
    CreatePage();
    HandleWaitingMessages();
  });
}

double PlainPage::Repaint() {
  // RDW_UPDATENOW has the window painted before the call returns, so no messages need handling.
  return Milliseconds([&] { RedrawWindow(page_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
}

double PlainPage::Tab() {
  // Each round starts with the focus on the page, whatever had it before.
  SetFocus(page_);
  HandleWaitingMessages();
  return Milliseconds([&] {
    const HWND editor = CreateChild(page_, drawing_.field_rect(0));
    SetFocus(editor);
    // This uncovers a part of the page, which would be painted with the waiting messages if it
    // were not validated first.
    DestroyWindow(editor);
    ValidateRect(page_, nullptr);  // Painting is no part of this floor.
    HandleWaitingMessages();
  });
}
