#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/documents/view.h"
#include "framework/windows/window.h"

class CControlBar;
class CDockBar;
class CDocument;

// A frame style: the active document's title is part of the frame's.
inline constexpr DWORD FWS_ADDTOTITLE = 0x8000;

// A window that holds a view and the bars around it, and routes commands: to the active view and its document, then to
// itself, then to the application. A frame owns itself and goes with its window.
class CFrameWnd : public CWnd {
 public:
  // Creates the window with the title, menu, icon and accelerators of that resource id, as far as there are any.
  virtual bool LoadFrame(UINT resource_id, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, HWND parent = nullptr,
                         CCreateContext* context = nullptr);

  // Activates the first view, sends the views their initial update and, when asked, shows the frame.
  void InitialUpdateFrame(CDocument* document, bool make_visible);
  virtual void ActivateFrame(int show_command = -1);

  CView* GetActiveView() const { return active_view_; }
  void SetActiveView(CView* view, bool notify = true);
  virtual CDocument* GetActiveDocument();
  virtual CFrameWnd* GetActiveFrame() { return this; }

  const std::string& GetTitle() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  virtual void OnUpdateFrameTitle(bool add_to_title);
  void DelayUpdateFrameTitle() { title_is_stale_ = true; }

  // Shows a prompt in the status bar, if there is one.
  void SetMessageText(UINT string_id) { SendMessage(WM_SETMESSAGESTRING, string_id); }

  // Gives the bars their room and the window with the id AFX_IDW_PANE_FIRST the rest.
  virtual void RecalcLayout();
  void DelayRecalcLayout() { layout_is_stale_ = true; }

  // Lets the user click on something to get help on it.
  void OnContextHelp();

  // Docking.
  void EnableDocking(DWORD sides);
  // The id 0 means the first side that the bar allows. Without a place on the screen the bar gets a row of its own.
  void DockControlBar(CControlBar& bar, UINT dock_bar_id = 0, std::optional<CRect> screen_place = std::nullopt);
  // The window of the dock with that id, or null. A bar made in it is docked there without being moved from one parent
  // to another, which costs the window manager about as much as making a window.
  HWND GetDockWindow(UINT dock_bar_id) const;
  void FloatControlBar(CControlBar& bar, CPoint screen_position, DWORD alignment);
  void ShowControlBar(CControlBar& bar, bool show, bool delay_layout = false);
  virtual bool ShowsBars() const { return IsWindowVisible(); }  // Its floating bars come and go with that.

  // Asked before the frame closes; false keeps it. Print preview uses it to close only itself.
  using CloseProc = std::function<bool()>;
  void SetCloseProc(CloseProc close_proc) { close_proc_ = std::move(close_proc); }

  // Puts the pane, the menu and all bars but the status bar away for a print preview, or brings them back.
  virtual void OnSetPreviewMode(bool preview);

  // Whether the frame shows its document inside another program's.
  virtual bool IsInPlaceFrame() const { return false; }

  bool IsFrameWnd() const override { return true; }
  bool OnCmdMsg(const Command& command) override;
  bool PreTranslateMessage(MSG& message) override;

 protected:
  // Creates the context's view.
  virtual bool OnCreateClient(CREATESTRUCT& create, CCreateContext* context);
  virtual HACCEL GetDefaultAccelerator() { return accelerators_; }

  // What `LoadFrame` does before it creates the window.
  void LoadFrameResources(UINT resource_id);

  bool CloseProcAllows();

  // Lays the bars out inside `room` and answers what is left. With `move` false nothing is moved.
  CRect RepositionBars(CRect room, bool move = true);

  const MessageMap& GetMessageMap() const override;
  bool PreCreateWindow(CREATESTRUCT& create) override;
  int OnCreate(CREATESTRUCT& create) override;
  void OnClose() override;
  void OnDestroy() override;
  void PostNcDestroy() override;
  void OnSize(UINT type, int width, int height) override;
  bool OnEraseBkgnd(CDC& dc) override;
  void OnActivate(UINT state, HWND other, bool minimized) override;
  void OnSetFocus(HWND previous) override;
  void OnInitMenuPopup(HMENU menu, UINT index, bool system_menu) override;
  void OnIdleUpdateCmdUI() override;

 private:
  friend class CDockBar;

  void AdoptBar(CControlBar& bar, DWORD alignment, DWORD borders);
  void UpdateFloatingBars();
  LRESULT OnSetMessageString(WPARAM string_id, LPARAM text);
  LRESULT OnMenuSelect(WPARAM item, LPARAM menu);

  Watched<CView> active_view_;
  std::vector<Watched<CControlBar>> adopted_bars_;  // Those that it has docked or floated.
  std::vector<Watched<CDockBar>> docks_;            // Those made for it, which live in its window.
  std::string title_;
  UINT resource_id_ = 0;
  HACCEL accelerators_ = nullptr;
  // The entries of the table last used, kept so that each key is looked up without asking the system.
  HACCEL copied_table_ = nullptr;
  std::vector<ACCEL> copied_entries_;
  CloseProc close_proc_;
  std::vector<HWND> hidden_for_preview_;
  HMENU menu_before_preview_ = nullptr;
  bool in_layout_ = false;
  bool layout_is_stale_ = false;
  bool title_is_stale_ = false;
};
