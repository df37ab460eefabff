#pragma once

#include <memory>
#include <optional>

#include "framework/windows/window.h"

class CFloatingBarWnd;
class CToolTip;

// Bar styles. They are kept apart from the window style.
inline constexpr DWORD CBRS_HIDE_INPLACE = 0x0008;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_BORDER_3D = 0x0080;
inline constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_BORDER_ANY = 0x0F00;
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

// A strip along one side of a frame: a toolbar, a status bar, or the dock that holds other bars. The frame gives the
// visible bars among its children their room in the order of their windows, and the rest to its view.
class CControlBar : public CWnd {
 public:
  // A bar's answer for a length that it leaves to the frame.
  static constexpr int kAnyLength = 32767;

  static constexpr int kBorderWidth = 2;

  // A part of the bar that explains itself with the string of its id; with the id 0 it has nothing to say.
  struct Tool {
    UINT id;
    CRect rect;
    bool operator==(const Tool&) const = default;
  };

  CControlBar();
  ~CControlBar() override;

  DWORD GetBarStyle() const { return bar_style_; }
  void SetBarStyle(DWORD style);
  bool IsHorizontal() const { return bar_style_ & CBRS_ORIENT_HORZ; }

  // Whether the bar itself is shown, whatever its parents are.
  virtual bool IsVisible() const { return GetStyle() & WS_VISIBLE; }

  // The sides at which the bar may be docked.
  void EnableDocking(DWORD sides) { dock_sides_ = sides; }
  DWORD dock_sides() const { return dock_sides_; }
  bool IsFloating() const;
  CFrameWnd* GetDockingFrame() const;

  // The size that the bar wants. With `stretch` it is given the whole side, so only its thickness counts.
  virtual CSize CalcFixedLayout(bool stretch, bool horizontal);

  // Takes the bar's room from its side of `room` and answers it.
  virtual CRect TakeRoom(CRect& room);

  // Told by the dock that holds the bar that the dock is about to change its size, and so cut the bar off elsewhere.
  // A bar is drawn from its own size, so by default nothing follows.
  virtual void OnDockResized() {}

  // Runs the update handlers of what the bar shows.
  virtual void OnUpdateCmdUI(CFrameWnd& /*target*/, bool /*disable_if_no_handler*/) {}

  // What lies at a client point. Where there is nothing, a press drags the bar.
  virtual std::optional<Tool> OnToolHitTest(CPoint /*point*/) const { return std::nullopt; }

  bool PreTranslateMessage(MSG& message) override;  // Watches the mouse for tool tips and prompts.

 protected:
  // Of a style that holds both kinds, the bits that are bar styles.
  static constexpr DWORD kBarStyleBits = 0xFFFF;

  // Takes room for a bar of that size from its side of `room` and answers it.
  CRect TakeRoomOfSize(CRect& room, CSize wanted) const;

  // Creates the window as a child of `parent` with an empty rectangle.
  bool CreateBar(HWND parent, DWORD window_style, DWORD bar_style, UINT id);

  virtual void OnBarStyleChange() {}
  virtual void DoPaint(CDC& dc);  // The base draws the borders.

  // Draws the borders of the bar style and takes them off `rect`.
  void DrawBorders(CDC& dc, CRect& rect) const;

  CRect InsideBorders(CRect rect) const;

  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;  // Passes commands on to the owner.
  void OnPaint() override;
  int OnMouseActivate(HWND top_level, UINT hit, UINT message) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnLButtonDblClk(UINT keys, CPoint point) override;
  void OnIdleUpdateCmdUI() override;

 private:
  friend class CFrameWnd;
  friend void ToggleDocking(CControlBar& bar);

  bool CanBeDraggedAt(CPoint point) const;
  void PointAt(std::optional<Tool> tool);

  DWORD bar_style_ = 0;
  DWORD dock_sides_ = 0;
  Watched<CFrameWnd> dock_site_;  // Set once the bar has been docked or floated.
  UINT last_dock_id_ = 0;
  std::unique_ptr<CFloatingBarWnd> floating_window_;  // Kept while the bar is docked, with its place on the screen.
  std::optional<Tool> pointed_tool_;
  std::unique_ptr<CToolTip> tool_tip_;
};
