#pragma once

#include <windows.h>

#include <string>

#include "framework/base/geometry.h"
#include "framework/commands/command_target.h"
#include "framework/gdi/gdi_objects.h"

class CDC;
class CFrameWnd;

// The framework's own messages.
inline constexpr UINT WM_SETMESSAGESTRING = 0x0362;  // To a frame: a string id in wParam, or a text in lParam.
inline constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;   // Bring command states up to date.
inline constexpr UINT WM_INITIALUPDATE = 0x0364;     // To views, before they are first shown.

// The name of a window class with these properties, registered on first use.
const char* AfxRegisterWndClass(UINT style, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                HICON icon = nullptr);

// Registers a class under a name of the caller's choosing, unless that has been done. Answers the name.
const char* RegisterNamedWndClass(const char* name, UINT style, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                  HICON icon = nullptr);

// Before the library is unloaded: a class that stayed would point into unmapped code.
void UnregisterWndClasses();

// Whether messages still come through the library. They do for a window that somebody else has subclassed after us,
// even when its object has let go of it.
bool ServesAnyWindow();

// A window whose messages come to this object: one that it created, or another's that it has subclassed. The object
// may be deleted inside its own handler; deleting it destroys a window that it created.
class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND hwnd() const { return hwnd_; }  // Null before creation and after destruction.

  // The object of a window, or null when the window is not ours.
  static CWnd* FromHandle(HWND window);

  // A null class name gives a plain class with the arrow cursor and double clicks. A window of a system class is
  // subclassed once it exists, so it does not get `OnCreate`.
  bool CreateEx(DWORD extended_style, const char* class_name, const char* title, DWORD style, const CRect& rect,
                HWND parent, UINT_PTR id_or_menu = 0, void* parameter = nullptr);
  bool Create(const char* class_name, const char* title, DWORD style, const CRect& rect, HWND parent, UINT id,
              void* parameter = nullptr);  // A child window.
  virtual bool DestroyWindow();

  bool SubclassWindow(HWND window);
  bool SubclassDlgItem(UINT id, const CWnd& parent) { return SubclassWindow(::GetDlgItem(parent.hwnd(), id)); }
  void UnsubclassWindow();  // Gives the window its own procedure back and lets go of it.

  // The wrappers do nothing without a window. For anything else, call the system with `hwnd()`.
  LRESULT SendMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;
  bool PostMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;
  void SendMessageToDescendants(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;  // To ours among them.
  CRect GetClientRect() const;
  CRect GetWindowRect() const;
  CPoint ClientToScreen(CPoint point) const;
  CPoint ScreenToClient(CPoint point) const;
  CRect ClientToScreen(const CRect& rect) const { return rect + ClientToScreen(CPoint()); }
  CRect ScreenToClient(const CRect& rect) const { return rect + ScreenToClient(CPoint()); }
  void MoveWindow(const CRect& rect, bool repaint = true);
  void CenterWindow();  // Over its owner, and inside the screen.
  void ShowWindow(int command);
  bool IsWindowVisible() const;
  void EnableWindow(bool enable = true);
  void Invalidate(bool erase = true);
  void InvalidateRect(const CRect& rect, bool erase = true);
  // Until the end, the areas given to InvalidateRect are gathered and passed on in one call. Each call is a round
  // trip to the window manager, and a page may mark many small areas at once.
  void BeginGatheringInvalidation();
  void EndGatheringInvalidation();
  void UpdateWindow();
  void SetFocus();
  DWORD GetStyle() const;
  void ModifyStyle(DWORD remove, DWORD add);
  void ModifyStyleEx(DWORD remove, DWORD add);
  UINT GetDlgCtrlID() const;
  std::string GetWindowText() const;
  void SetWindowText(const std::string& text);

  CWnd* GetParent() const;            // Null when the parent is not ours.
  CFrameWnd* GetParentFrame() const;  // The nearest frame above this window.
  CFrameWnd* GetTopLevelFrame();      // The outermost frame, which may be this window.

  // The window that gets this one's commands: its parent unless set otherwise.
  HWND GetOwner() const;
  void SetOwner(HWND owner) { owner_ = owner; }

  virtual bool IsFrameWnd() const { return false; }

  // The id under which help knows what lies at that point of the client area; 0 for none.
  virtual UINT HelpIdAt(CPoint) const { return 0; }

  // The scroll bar control that stands in for the window's own SB_HORZ or SB_VERT bar, if there is one.
  virtual HWND GetScrollBarCtrl(int /*bar*/) const { return nullptr; }

  // Offered every key and mouse message of this window and of our windows inside it; true swallows the message.
  virtual bool PreTranslateMessage(MSG& /*message*/) { return false; }

 protected:
  // Gives the message being handled its default processing.
  LRESULT Default();

  virtual bool PreCreateWindow(CREATESTRUCT& /*create*/) { return true; }
  virtual LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam);

  // Asks the update handler first and drops a disabled command. True when handled.
  virtual bool OnCommand(WPARAM wparam, LPARAM lparam);

  // The WM_COMMAND, WM_NOTIFY or WM_DRAWITEM that this control sent to its parent; true keeps it from the parent.
  virtual bool OnChildNotify(UINT /*message*/, WPARAM, LPARAM, LRESULT& /*result*/) { return false; }

  // After the last message, when the object no longer has a window.
  virtual void PostNcDestroy() {}

  // Message handlers. Those of the base give default processing.
  virtual int OnCreate(CREATESTRUCT&) { return static_cast<int>(Default()); }  // -1 refuses.
  virtual void OnDestroy() { Default(); }
  virtual void OnNcDestroy() { Default(); }
  virtual void OnClose() { Default(); }
  virtual void OnPaint() { Default(); }
  virtual bool OnEraseBkgnd(CDC&) { return Default(); }
  virtual void OnSize(UINT /*type*/, int /*width*/, int /*height*/) { Default(); }
  virtual void OnActivate(UINT /*state*/, HWND /*other*/, bool /*minimized*/) { Default(); }
  virtual int OnMouseActivate(HWND /*top_level*/, UINT /*hit*/, UINT /*message*/) {
    return static_cast<int>(Default());
  }
  virtual void OnSetFocus(HWND /*previous*/) { Default(); }
  virtual void OnKillFocus(HWND /*next*/) { Default(); }
  virtual UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
  virtual void OnKeyDown(UINT /*key*/, UINT /*repeat*/, UINT /*flags*/) { Default(); }
  virtual void OnKeyUp(UINT /*key*/, UINT /*repeat*/, UINT /*flags*/) { Default(); }
  virtual void OnChar(UINT /*character*/, UINT /*repeat*/, UINT /*flags*/) { Default(); }
  virtual void OnLButtonDown(UINT /*keys*/, CPoint) { Default(); }
  virtual void OnLButtonUp(UINT /*keys*/, CPoint) { Default(); }
  virtual void OnLButtonDblClk(UINT /*keys*/, CPoint) { Default(); }
  virtual void OnRButtonDown(UINT /*keys*/, CPoint) { Default(); }
  virtual void OnRButtonUp(UINT /*keys*/, CPoint) { Default(); }
  virtual void OnMouseMove(UINT /*keys*/, CPoint) { Default(); }
  virtual void OnCaptureChanged(HWND /*next*/) { Default(); }
  virtual bool OnSetCursor(HWND /*window*/, UINT /*hit*/, UINT /*message*/) { return Default(); }
  virtual void OnTimer(UINT_PTR /*id*/) { Default(); }
  virtual void OnHScroll(UINT /*code*/, int /*position*/, HWND /*bar*/) { Default(); }
  virtual void OnVScroll(UINT /*code*/, int /*position*/, HWND /*bar*/) { Default(); }
  virtual void OnInitMenuPopup(HMENU, UINT /*index*/, bool /*system_menu*/) { Default(); }
  virtual void OnIdleUpdateCmdUI() {}

  // For windows that the system creates on our behalf (dialogs, MDI children): the next window that reaches one of our
  // procedures unclaimed belongs to this object.
  class CreationScope {
   public:
    explicit CreationScope(CWnd& window);
    ~CreationScope();

   private:
    CWnd* previous_;
  };

  // Lets the object speak for a window whose messages it does not get, which may be another program's. It must give
  // the window up, with null, before it is destroyed.
  void BorrowWindow(HWND window) { hwnd_ = window; }

  // For a dialog or hook procedure: subclasses `window` for the object that is being created, if it is not ours yet.
  static CWnd* ClaimWindow(HWND window);

 private:
  friend const char* RegisterNamedWndClass(const char*, UINT, HCURSOR, HBRUSH, HICON);

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT Deliver(CWnd& target, MSG message);
  static bool OfferForTranslation(MSG& message);
  bool ReflectToChild(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
  void Attach(HWND window);

  HWND hwnd_ = nullptr;
  HWND owner_ = nullptr;
  WNDPROC super_procedure_ = nullptr;
  bool created_here_ = false;
  CRgn gathered_invalid_;  // Null unless invalidation is being gathered.
  bool gathered_erase_ = false;
};

std::string GetWindowTextOf(HWND window);
