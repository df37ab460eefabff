/*
 * Saves a form as a file, hands it to the plug-in the way a browser delivers a finished download,
 * and then works the view with dice-chosen keys, commands, scrolling and clicks. `Page` plays the
 * browser: it sets up one plug-in instance, delivers the file and tears everything down again.
 * Messages are pumped after each kind of input, so that posted ones are handled before the next
 * step looks at the view. The view belongs to what the page set up and must not be used after the
 * page is gone.
 */
#include <cstdlib>

#include "filling/document/fill_document.h"
#include "filling/views/fill_view.h"
#include "framework/base/library_call.h"
#include "framework/documents/frame_window.h"
#include "framework/io/compound_file.h"
#include "host/plugin/browser.h"
#include "host/plugin/plugin_functions.h"
#include "model/objects/core/object_list.h"
#include "model/objects/field/field.h"
#include "mutation/form_use.h"
#include "resources/command_ids.h"
#include "support/input.h"

namespace {

constexpr int kMostPagesShown = 4;
constexpr int kMostFieldsVisited = 8;
constexpr int kClicks = 4;
constexpr char kUrl[] = "http://example.com/form.vlm";

// One instance of the plug-in in a browser that accepts every request and does nothing about it.
class Page {
 public:
  explicit Page(HWND window) {
    browser_.size = sizeof browser_;
    browser_.version = kPlugInInterfaceVersion;
    browser_.memalloc = [](uint32_t size) { return std::malloc(size); };
    browser_.memfree = [](void* block) { std::free(block); };
    browser_.uagent = [](NPP) { return "Mozilla/3.01"; };
    browser_.geturl = [](auto...) -> NPError { return NPERR_NO_ERROR; };
    browser_.posturlnotify = [](auto...) -> NPError { return NPERR_NO_ERROR; };
    // The plug-in is given the address of a member, so it is set before the instance is made and
    // withdrawn in the destructor.
    SetBrowserFunctions(&browser_);
    FillPlugInFunctions(plugin_);

    // Cleared before and after each visit, so that what one form leaves in the cache cannot
    // influence the next.
    ForgetEntries();
    plugin_.newp(nullptr, &instance_, NP_FULL, 0, nullptr, nullptr, nullptr);
    NPWindow place{};
    place.window = window;
    plugin_.setwindow(&instance_, &place);
  }

  ~Page() {
    // The instance is destroyed while the browser functions are still set. Messages it leaves
    // behind are handled before the cache folder is removed.
    plugin_.destroy(&instance_, nullptr);
    SetBrowserFunctions(nullptr);
    PumpMessages();
    ForgetEntries();
  }

  // Null when the form is refused.
  FFILLVIEW* Show(const std::string& path) {
    NPStream stream{};
    stream.url = kUrl;
    plugin_.asfile(&instance_, &stream, path.c_str());
    PumpMessages();
    // Without a main window, or with one of another kind, both casts give null, and the caller
    // sees a refused form.
    const auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return frame ? dynamic_cast<FFILLVIEW*>(frame->GetActiveView()) : nullptr;
  }

 private:
  static void ForgetEntries() { RemoveFolder(WindowsFolder() + "\\Orvindelcache"); }

  NPNetscapeFuncs browser_{};
  NPPluginFuncs plugin_{};
  NPP_t instance_{};
};

void SendCommand(FFILLVIEW& view, UINT id) {
  view.GetParentFrame()->SendMessage(WM_COMMAND, id);
  PumpMessages();
}

// Posted, so that it passes the hooks and loops that a real key would.
void PostKey(FFILLVIEW& view, UINT message, WPARAM key) {
  const CWnd* editor = view.GetCurrentEditorWindow();
  // Keys go to the editor window while a field has one open, otherwise to the view itself. The
  // last argument is a repeat count of 1.
  PostMessage(editor ? editor->hwnd() : view.hwnd(), message, key, 1);
  PumpMessages();
}

// Types up to three characters into a field, adds one editing key and tabs on, for at most
// `kMostFieldsVisited` rounds.
void FillFields(FFILLVIEW& view, Dice& dice) {
  const int count = std::min(view.GetFormDocument()->GetFillOrderCount(), kMostFieldsVisited);
  for (int visited = 0; visited < count; ++visited) {
    for (const char character : std::string_view(PickEntry(dice)).substr(0, 3)) PostKey(view, WM_CHAR, character);
    PostKey(view, WM_KEYDOWN, dice.Pick({VK_UP, VK_DOWN, VK_HOME, VK_END, VK_LEFT, VK_BACK, VK_RETURN, VK_SPACE}));
    if (dice.OneIn(3)) PostKey(view, WM_SYSKEYUP, VK_DOWN);  // Drops the list down.
    if (dice.OneIn(8)) SendCommand(view, dice.Pick({ID_BOLD, ID_ZOOM_200, ID_ZOOM_10, ID_INSERT_DATE_TIME}));

    // Compared with the field after the Tab. If it is the same, the round would go on in the same
    // place, so the entry is abandoned, the field is made current again and the view is moved on
    // explicitly.
    FFIELD* field = view.GetCurrentField();
    PostKey(view, WM_KEYDOWN, VK_TAB);
    if (view.GetCurrentField() != field) continue;
    view.LeaveCurrentField(LeaveMode::Abandon);  // The entry was refused.
    view.SetCurrentFieldPtr(field);
    view.MoveToNextField(false);
  }
}

void ClickOnObjects(FFILLVIEW& view, Dice& dice) {
  std::vector<const FORMOBJ*> objects;
  for (const FORMOBJ& object : view.GetFormDocument()->GetFormModel().GetObjects().Tree()) objects.push_back(&object);
  // Without objects there is nothing to pick from, and the pick would read past an empty list.
  for (int clicks = 0; clicks < kClicks && !objects.empty(); ++clicks) {
    const FORMOBJ& object = *dice.Pick(objects);
    view.ScrollObjectIntoView(object);
    // An object can be larger than the window. Cutting it to the client area first puts the click
    // on its visible part.
    const CPoint middle = (view.FormToDeviceRect(object.GetBounds()) & view.GetClientRect()).CenterPoint();
    // Posted before the button goes down, because the sent message below returns only when its
    // handler is done, and nothing could be posted in between.
    view.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(middle.x, middle.y));  // A button waits for it.
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(middle.x, middle.y));
    PumpMessages();
  }
}

void ShowPages(FFILLVIEW& view, Dice& dice) {
  // Counts down, so page 1 is current when this is done: a form of 6 pages shows 4, 3, 2, 1.
  for (int page = std::min(view.GetFormDocument()->GetPageCount(), kMostPagesShown); page >= 1; --page) {
    view.SetCurrentPage(page);
    const UINT scroll_code = dice.Pick({SB_LINEDOWN, SB_PAGEDOWN, SB_BOTTOM, SB_PAGEUP});
    view.SendMessage(dice.Pick({WM_HSCROLL, WM_VSCROLL}), scroll_code);
    PumpMessages();
  }
}

}  // namespace

bool VisitForm(const Sandbox& sandbox, const FormStreams& form, Dice& dice) {
  const std::string path = sandbox.folder() / "download.vlm";
  const MemoryCompoundFile file;
  WriteStreams(form, file.storage());
  const Bytes bytes = file.GetBytes();
  // The file object is a temporary, so the file is closed before the plug-in opens it.
  CFile(path, CFile::Mode::Create).Write(bytes.data(), bytes.size());

  Page page(sandbox.window());
  FFILLVIEW* view = page.Show(path);
  if (!view) return false;
  if (form.contains("DataStream")) SendCommand(*view, ID_RELOAD_VALUES);
  FillFields(*view, dice);
  ShowPages(*view, dice);
  ClickOnObjects(*view, dice);
  if (dice.OneIn(2)) GuardedCall([&] { view->GetFormDocument()->Submit(kUrl, false); });
  return true;
}
