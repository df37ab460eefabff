/*
 * Times opening a page and moving to the next field in a tree of plain windows laid out like the
 * plug-in's. One window procedure serves the tree: it finds the object through the window's user
 * data and picks the painting by the window's id. Opening builds the tree anew, while a Tab keeps
 * it and replaces only the editor. The top-level window is shown just for the length of a trial,
 * and the showing and hiding stay outside the clock.
 */
#include "bench/same_windows.h"

#include <array>

#include "bench/timing.h"
#include "resources/application_ids.h"
#include "resources/bars_ids.h"
#include "resources/framework_ids.h"
#include "resources/tips_ids.h"

namespace {

constexpr char kWindowClass[] = "SameWindows";

// The ids say how each window paints.
enum : int {
  // Starts at 1, since 0 is the id of the host window and the scroll bar, for which Paint has
  // nothing to draw.
  kFrameId = 1,
  // All four docks share this id, as they show only their background.
  kDockId,
  kToolbarId,
  kTipsId,
  kPageBarId,
  kViewId,
  kEditorId,
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kBar = kChild | WS_CLIPSIBLINGS;
// Clipping the children keeps a dock's background from being drawn over the bar inside it.
constexpr DWORD kDock = kBar | WS_CLIPCHILDREN;

// Where the plug-in puts them, in pixels of their parents, for the browser's place in the bench.
constexpr CRect kFrame(0, 0, 1092, 1223);
constexpr CRect kTopDock(0, 0, 1092, 52);
// No pixels high, as the right dock is none wide. Both are created all the same, because making
// windows is part of what is timed.
constexpr CRect kBottomDock(0, 1223, 1092, 1223);
constexpr CRect kLeftDock(0, 52, 158, 1223);
constexpr CRect kRightDock(1092, 52, 1092, 1223);
constexpr CRect kToolbar(-2, -2, 518, 52);
// 1536 pixels high in a dock of 1171, which cuts off the rest.
constexpr CRect kTips(-2, -2, 158, 1534);
constexpr CRect kPageBar(158, 1198, 1092, 1223);
constexpr CRect kPageScrollBar(74, 0, 917, 18);
constexpr CRect kView(158, 52, 1092, 1198);
constexpr CPoint kPageCorner(48, 43);  // The page in the view's client area.
constexpr CSize kEditorInset(2, 1);    // The editor in the field.

constexpr int kPageButtons = 5;
constexpr int kPageButtonWidth = 14;
constexpr CSize kButton(56, 46);
constexpr CSize kImage(32, 32);
constexpr int kToolbarMargin = 8;
constexpr COLORREF kWorkspace = RGB(128, 128, 128);
constexpr COLORREF kPaper = RGB(255, 255, 220);

struct Button {
  UINT image;
  const char* label;
};
// From left to right. After the margin of 8, nine buttons of 56 pixels end at 512, inside the
// toolbar's width of 520.
constexpr std::array<Button, 9> kButtons{{{IDB_SAVE_LARGE, "Save"},
                                          {IDB_CLEAR_LARGE, "Clear"},
                                          {IDB_PRINT_LARGE, "Print"},
                                          {IDB_PREVIEW_LARGE, "Preview"},
                                          {IDB_ZOOM_IN_LARGE, "In"},
                                          {IDB_ZOOM_OUT_LARGE, "Out"},
                                          {IDB_INFO_LARGE, "Info"},
                                          {IDB_AUTOHELP_LARGE, "Help"},
                                          {IDB_HOME_LARGE, "Home"}}};

CFont CreateArial(int height) {
  LOGFONT font{};
  font.lfHeight = height;
  lstrcpy(font.lfFaceName, "Arial");
  return CFont(CreateFontIndirect(&font));
}

HWND CreateChild(HWND parent, int id, const CRect& place, DWORD style, DWORD extended = 0,
                 const char* class_name = kWindowClass) {
  // For a child window, the menu's argument carries its id.
  return CreateWindowEx(extended, class_name, "", style, place.left, place.top, place.Width(), place.Height(), parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

void SetRange(HWND window, int bar, int least, int most, int page) {
  SCROLLINFO range{};
  range.cbSize = sizeof range;
  range.fMask = SIF_ALL;
  range.nMin = least;
  range.nMax = most;
  range.nPage = page;
  range.nPos = least;
  SetScrollInfo(window, bar, &range, TRUE);
}

}  // namespace

// Shows the windows over the browser while it lives.
class SameWindows::Shown {
 public:
  explicit Shown(HWND window) : window_(window) {
    // The flags make the call ignore the zeros for place and size.
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetActiveWindow(window_);
    // Whatever the showing sets off is dealt with here, before a trial starts its clock.
    HandleWaitingMessages();
  }
  ~Shown() {
    ShowWindow(window_, SW_HIDE);
    // Runs after the trial has its result, so that the hiding costs neither this trial nor the
    // next.
    HandleWaitingMessages();
  }
  Shown(const Shown&) = delete;
  Shown& operator=(const Shown&) = delete;

 private:
  HWND window_;
};

SameWindows::SameWindows(const PageDrawing& page, HMODULE resources, const CRect& place)
    : page_(page), resources_(resources) {
  WNDCLASS description{};
  description.lpszClassName = kWindowClass;
  description.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  description.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) CALLBACK -> LRESULT {
    // Null for the top-level window, and for the others until CreateTree or CreateEditor has
    // stored the pointer. Messages sent during creation therefore take the default way.
    const auto* floor = reinterpret_cast<SameWindows*>(GetWindowLongPtr(window, GWLP_USERDATA));
    if (!floor || (message != WM_PAINT && message != WM_ERASEBKGND))
      return DefWindowProc(window, message, wparam, lparam);
    if (message == WM_ERASEBKGND) {
      const int id = GetDlgCtrlID(window);
      // These three cover their whole client area when they paint, so answering 1 saves filling it
      // twice. The others get the class's background brush.
      return id == kViewId || id == kEditorId || id == kTipsId ? 1 : DefWindowProc(window, message, wparam, lparam);
    }
    PAINTSTRUCT painting;
    floor->Paint(window, BeginPaint(window, &painting));
    EndPaint(window, &painting);
    return 0;
  };
  RegisterClass(&description);
  // Without WS_VISIBLE, so it stays hidden until a trial shows it.
  window_ = CreateWindow(kWindowClass, "Same windows", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, place.left, place.top,
                         place.Width(), place.Height(), nullptr, nullptr, nullptr, nullptr);
}

SameWindows::~SameWindows() { DestroyWindow(window_); }

void SameWindows::CreateTree() {
  const auto make = [&](HWND parent, int id, const CRect& place, DWORD style, DWORD extended = 0) {
    const HWND window = CreateChild(parent, id, place, style, extended);
    SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return window;
  };
  CRect room;
  GetClientRect(window_, &room);
  // Everything else hangs below this window, so destroying it alone clears the tree.
  host_ = make(window_, 0, room, kChild | WS_CLIPCHILDREN);
  const HWND frame = make(host_, kFrameId, kFrame, kChild);
  view_ = make(frame, kViewId, kView, kChild | WS_VSCROLL, WS_EX_CLIENTEDGE);
  // From -43 to 1099 there are 1143 positions, one more than the page of 1142. With a page as long
  // as the range, Windows would hide the bar and widen the client area.
  SetRange(view_, SB_VERT, -kPageCorner.y, 1099, 1142);
  // The inner call makes the dock, and the outer one puts the bar into it.
  make(make(frame, kDockId, kTopDock, kDock), kToolbarId, kToolbar, kBar);
  make(frame, kDockId, kBottomDock, kDock);
  make(make(frame, kDockId, kLeftDock, kDock), kTipsId, kTips, kBar);
  make(frame, kDockId, kRightDock, kDock);
  const HWND page_bar = make(frame, kPageBarId, kPageBar, kDock);
  // The scroll bar is of a system class that paints itself, so it is made without the pointer to
  // this object.
  SetRange(CreateChild(page_bar, 0, kPageScrollBar, kChild | SBS_HORZ | SBS_TOPALIGN, 0, "SCROLLBAR"), SB_CTL,
           -kPageCorner.x, 865, 913);
  // The fonts are ready before the messages are handled, and so before the first painting needs
  // them.
  label_font_ = CreateArial(-11);
  tip_font_ = CreateArial(-13);
  // CreateEditor reads this, so it is set first. Each new tree starts at the first field.
  field_ = 0;
  CreateEditor();
}

// Field 0 lies at (168, 48) on the page, so at (216, 91) in the view, and its editor at (218, 92).
void SameWindows::CreateEditor() {
  const CRect field = page_.field_rect(field_) + kPageCorner;
  editor_ = CreateChild(view_, kEditorId, field.Inflated(-kEditorInset.cx, -kEditorInset.cy), kBar);
  SetWindowLongPtr(editor_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetFocus(editor_);
}

void SameWindows::Paint(HWND window, HDC dc) const {
  switch (GetDlgCtrlID(window)) {
    case kToolbarId:
      return PaintToolbar(dc);
    case kTipsId:
      return PaintTips(window, dc);
    case kPageBarId:
      return PaintPageButtons(dc);
    case kViewId:
      return PaintView(window, dc);
    case kEditorId:
      // Moves the origin so that PaintField can go on drawing in page coordinates. For field 0 it
      // becomes (-170, -49), which brings the page's point (170, 49) to the editor's corner.
      SetViewportOrgEx(dc, -page_.field_rect(field_).left - kEditorInset.cx,
                       -page_.field_rect(field_).top - kEditorInset.cy, nullptr);
      return page_.PaintField(dc, field_);
    default:
      return;
  }
}

// The images are the plug-in's own bitmap resources, drawn as they lie.
void SameWindows::PaintToolbar(HDC dc) const {
  const HGDIOBJ previous_font = SelectObject(dc, label_font_);
  SetBkMode(dc, TRANSPARENT);
  CPoint corner(kToolbarMargin, kToolbarMargin / 2);
  for (const Button& button : kButtons) {
    const HRSRC resource = FindResource(resources_, MAKEINTRESOURCE(button.image), RT_BITMAP);
    const auto* image = static_cast<const BITMAPINFO*>(LockResource(LoadResource(resources_, resource)));
    // A count of 0 stands for the full table of the bit depth, so 4 bits give 16 colours. The
    // pixels start right after the table.
    const int colours = image->bmiHeader.biClrUsed ? image->bmiHeader.biClrUsed : 1 << image->bmiHeader.biBitCount;
    const auto* bits = reinterpret_cast<const BYTE*>(image->bmiColors + colours);
    // The image is centred across the button, (56 - 32) / 2 = 12 pixels in.
    SetDIBitsToDevice(dc, corner.x + (kButton.cx - kImage.cx) / 2, corner.y + 2, kImage.cx, kImage.cy, 0, 0, 0,
                      kImage.cy, bits, image, DIB_RGB_COLORS);
    // The label has what is left below the image: 46 - 32 - 2 = 12 pixels.
    CRect label(corner + CSize(0, kImage.cy + 2), CSize(kButton.cx, kButton.cy - kImage.cy - 2));
    DrawText(dc, button.label, -1, &label, DT_CENTER);
    corner.x += kButton.cx;
  }
  SelectObject(dc, previous_font);
}

void SameWindows::PaintTips(HWND window, HDC dc) const {
  CRect client;
  GetClientRect(window, &client);
  const CBrush paper(CreateSolidBrush(kPaper));
  FillRect(dc, &client, paper);
  DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT);
  char text[512];
  LoadString(resources_, IDS_FORM_FILLING_TIP, text, sizeof text);
  const HGDIOBJ previous_font = SelectObject(dc, tip_font_);
  SetBkMode(dc, TRANSPARENT);
  CRect place(12, 12, client.right - 10, 700);
  DrawText(dc, text, -1, &place, DT_WORDBREAK);
  LoadString(resources_, IDS_TIP_CLOSE, text, sizeof text);
  // The dock cuts the bar off at 1173 in the bar's own coordinates: 1171 for the dock and 2 for
  // the part above it. The text goes 40 pixels higher, where it can be seen.
  TextOut(dc, 22, 1173 - 2 * 20, text, lstrlen(text));
  SelectObject(dc, previous_font);
}

void SameWindows::PaintPageButtons(HDC dc) const {
  for (int page = 0; page < kPageButtons; ++page) {
    // The buttons start at 2, 16, 30, 44 and 58 and are 13 wide, so the last ends at 71, just
    // before the scroll bar at 74.
    CRect button(CPoint(2 + page * kPageButtonWidth, 3), CSize(kPageButtonWidth - 1, 14));
    DrawEdge(dc, &button, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    const char digit = static_cast<char>('1' + page);
    // The length is given because a single character has no terminator.
    TextOut(dc, button.left + 3, button.top, &digit, 1);
  }
}

void SameWindows::PaintView(HWND window, HDC dc) const {
  CRect client;
  GetClientRect(window, &client);
  const int saved = SaveDC(dc);
  // Leaves out the page, which Paint fills itself, so that no pixel is drawn twice.
  ExcludeClipRect(dc, kPageCorner.x, kPageCorner.y, kPageCorner.x + 816, kPageCorner.y + 1056);
  SetBkColor(dc, kWorkspace);
  // With no text, this fills the rectangle with the background colour and needs no brush.
  ExtTextOut(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
  // Lifts the exclusion again; with it in place the page could not be painted.
  RestoreDC(dc, saved);
  SetViewportOrgEx(dc, kPageCorner.x, kPageCorner.y, nullptr);
  page_.Paint(dc);
}

double SameWindows::Open(const std::string& path) {
  const Shown shown(window_);
  // There is no tree before the first trial. A later one removes the old tree outside the clock.
  if (host_) DestroyWindow(host_);
  HandleWaitingMessages();
  return Milliseconds([&] {
    ReadContents(path);
    CreateTree();
    HandleWaitingMessages();
  });
}

double SameWindows::Tab() {
  const Shown shown(window_);
  // A Tab can be timed without an Open before it, and then needs a tree of its own.
  if (!host_) CreateTree();
  SetFocus(editor_);
  HandleWaitingMessages();
  return Milliseconds([&] {
    // Taken before field_ moves on, since this is the field that must be painted again without its
    // editor.
    CRect left = page_.field_rect(field_) + kPageCorner;
    DestroyWindow(editor_);
    InvalidateRect(view_, &left, FALSE);
    // After the last field of the page, 49, comes 0 again, so any number of rounds can run.
    field_ = (field_ + 1) % kFieldsPerPage;
    CreateEditor();
    // Paints both the field that was left and the new editor, within the time.
    HandleWaitingMessages();
  });
}
