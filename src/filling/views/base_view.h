#pragma once

#include <windows.h>

#include <optional>

#include "framework/base/geometry.h"
#include "framework/documents/view.h"
#include "model/attributes/char_format.h"
#include "model/drawing/draw_context.h"

class CCmdUI;
class CPrintInfo;
class FDOCUMENT;
class FLAYOUT;
class FORMOBJ;
class FORMS_SPLITTER;
class MATHTOOL;
class PAGE_SCROLL_BAR;

inline constexpr int kMinZoom = 10;
inline constexpr int kMaxZoom = 200;

enum class Axis { Horizontal, Vertical };

// Shows one page of a form, drawn in twips at a zoom, with a gap of window background around it. It owns the mapping
// between the page and the window, and scrolls, zooms, turns pages and prints.
class FBASEVIEW : public CView {
 public:
  ~FBASEVIEW() override;

  FDOCUMENT* GetFormDocument() const;
  FORMS_SPLITTER* GetParentSplitter(bool even_if_iconic) const;
  bool IsActive() const { return active_; }

  // The page shown, counted from 1.
  int GetCurrentPage() const { return page_; }
  void SetCurrentPage(int page);
  void NextPage();
  void PreviousPage();
  virtual void UpdatePageBar();
  FLAYOUT* GetLayout() const { return layout_; }
  void SetLayout(FLAYOUT* layout) { layout_ = layout; }

  // Both fail when the view has no layout or there is no device to draw on.
  virtual bool PrepareDrawContext(DRAWCONTEXT& context, CDC* dc);
  virtual bool PrepareDrawContextDefault(DRAWCONTEXT& context);
  // What the drawing contexts made on this view share.
  SharedWindowDC& GetSharedDC() { return shared_dc_; }

  // Conversions between page twips and the window. Without a layout they answer their argument.
  [[nodiscard]] CRect FormToClientRect(const CRect& rect);
  [[nodiscard]] CRect FormToDeviceRect(const CRect& rect);
  [[nodiscard]] CRect DeviceToFormRect(const CRect& rect);
  [[nodiscard]] CPoint DeviceToFormPoint(CPoint point);

  int GetZoom() const { return zoom_; }
  virtual void SetZoom(int percent);
  // Takes over the zoom of the container in which the form is active in place.
  virtual int NormalizeZoom();
  virtual void OnZoomChanged(bool take_over, const FBASEVIEW& other);
  // Places the page in the area, which is the client area unless one is given.
  virtual void Relayout(std::optional<CRect> area = std::nullopt);

  // The page position, in twips, that shows at the viewport origin, which is in pixels.
  CPoint GetScrollOrigin() const { return scroll_origin_; }
  CPoint GetViewportOrigin() const { return viewport_origin_; }
  // Shows the page and scrolls by a distance in twips, with the other panes of a splitter kept in step.
  bool ScrollPointIntoView(int dx, int dy, int page);
  void ScrollObjectIntoView(const FORMOBJ& object);
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
  // `from_wheel_window` is set for the registered message of the wheel driver and clear for WM_MOUSEWHEEL.
  virtual bool OnMouseWheel(bool from_wheel_window, bool in_place, WPARAM wparam, LPARAM lparam);

  // The client rectangle of the open editor, which the next painting leaves alone.
  void SetPendingRect(const CRect& rect) { pending_rect_ = rect; }

  // The character format that the format toolbar shows and the format commands change.
  const CHARFORMAT& GetCurrentCharFormat() const { return char_format_; }
  virtual void SetCurrentCharFormat(const CHARFORMAT& format);
  virtual void ShowCharFormat(bool force);
  virtual void ApplyCharFormat(const CHARFORMAT& format);
  // Only multi-line editors hold formatted text.
  void EnableFormatting(bool enable) { formatting_enabled_ = enable; }
  bool IsFormattingEnabled() const { return formatting_enabled_; }

  void SetMathTool(MATHTOOL* tool) { math_tool_ = tool; }
  virtual void UpdateViewModeCommand(CCmdUI& command);

  void PrintForm();
  // Prints on the current printer, without the print dialog.
  void PrintDirect();
  bool IsPreviewOpen() const;

 protected:
  explicit FBASEVIEW(int zoom);

 private:
  SharedWindowDC shared_dc_;
  FLAYOUT* layout_ = nullptr;
  int page_ = 1;
  int zoom_;
  CPoint scroll_origin_;
  CPoint viewport_origin_;
  CRect pending_rect_;
  CHARFORMAT char_format_;
  MATHTOOL* math_tool_ = nullptr;
  bool active_ = false;
  bool formatting_enabled_ = true;
};

// Has the next turn of the wheel ask the system again how far a notch scrolls.
void ResetWheelScrollLines();

// Disables a command and takes its item out of the menu, leaving no separator doubled or at either end.
void RemoveCmdUIMenuItem(CCmdUI& command);
