#pragma once

#include <windows.h>

#include <optional>

#include "filling/views/page_axis.h"
#include "framework/base/geometry.h"
#include "framework/documents/view.h"
#include "model/attributes/char_format.h"
#include "model/drawing/draw_context.h"
#include "model/objects/core/object_view.h"

class CCINTERFACE;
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
class FBASEVIEW : public ObjectView {
 public:
  ~FBASEVIEW() override;

  // ObjectView:
  FDOCUMENT* GetFormDocument() const override;
  CCINTERFACE& GetFormulas() const override;
  bool IsActive() const override { return active_; }
  int GetCurrentPage() const override { return page_; }
  void SetLayout(FLAYOUT* layout) override { layout_ = layout; }
  SharedWindowDC& GetSharedDC() override { return shared_dc_; }
  bool PrepareDrawContextDefault(DRAWCONTEXT& context) override;
  [[nodiscard]] CPoint DeviceToFormPoint(CPoint point) override;
  // With the other panes of a splitter kept in step.
  bool ScrollPointIntoView(int dx, int dy, int page) override;
  void EnableFormatting(bool enable) override { formatting_enabled_ = enable; }
  std::unique_ptr<ITipTarget> MakeEditorOwner(FORMOBJ& object) override;

  FORMS_SPLITTER* GetParentSplitter(bool even_if_iconic) const;

  // The page shown, counted from 1.
  void SetCurrentPage(int page);
  void NextPage();
  void PreviousPage();
  virtual void UpdatePageBar();
  FLAYOUT* GetLayout() const { return layout_; }
  // Null when the page has none, or there is no form.
  FLAYOUT* LayoutOfPage(int page) const;
  // What a context on the device draws with: on paper the layout of the page being printed, else the page shown's.
  FLAYOUT* LayoutFor(const CDC& device) const;

  // Fails when the view has no layout or there is no device to draw on.
  virtual bool PrepareDrawContext(DRAWCONTEXT& context, CDC* dc);

  // Conversions between page twips and the window. Without a layout they answer their argument.
  [[nodiscard]] CRect FormToClientRect(const CRect& rect);
  [[nodiscard]] CRect FormToDeviceRect(const CRect& rect);
  [[nodiscard]] CRect DeviceToFormRect(const CRect& rect);

  int GetZoom() const { return zoom_; }
  virtual void SetZoom(int percent);
  // Takes over the zoom of the container in which the form is active in place.
  virtual int NormalizeZoom();
  virtual void OnZoomChanged(bool take_over, const FBASEVIEW& other);
  // Places the page in the area, which is the client area unless one is given.
  virtual void Relayout(std::optional<CRect> area = std::nullopt);

  // The page position, in twips, that shows at the viewport origin, which is in pixels.
  CPoint GetScrollOrigin() const { return {horizontal_.scroll_origin(), vertical_.scroll_origin()}; }
  CPoint GetViewportOrigin() const { return {horizontal_.viewport_origin(), vertical_.viewport_origin()}; }
  // These carry out a scroll bar code and answer how far the window's content moved, in pixels.
  CSize ScrollHorz(UINT code, int position) { return Scroll(Axis::Horizontal, code, position); }
  CSize ScrollVert(UINT code, int position) { return Scroll(Axis::Vertical, code, position); }
  // A code and a position for each axis: horizontal in the low byte, vertical in the high byte.
  void OnScroll(UINT codes, UINT positions);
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
  bool IsFormattingEnabled() const { return formatting_enabled_; }

  void SetMathTool(MATHTOOL* tool);
  virtual void UpdateViewModeCommand(CCmdUI& command);

  void PrintForm();
  // Prints on the current printer, without the print dialog.
  void PrintDirect();
  bool IsPreviewOpen() const;
  bool OnPreparePrinting(CPrintInfo& info) override;
  void OnPrepareSheet(HDC printer, CPrintInfo& info) override;
  void OnPrint(CDC& dc, CPrintInfo& info) override;
  void OnEndPrinting() override { previewing_ = false; }

  void OnInitialUpdate() override;
  void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hint_object) override;
  void OnDraw(CDC& dc) override;
  HWND GetScrollBarCtrl(int bar) const override;
  bool OnCmdMsg(const Command& command) override;

 protected:
  explicit FBASEVIEW(int zoom);

  // Draws what lies behind the objects on the screen: the margin guides.
  virtual void DrawBackground(DRAWCONTEXT& context);
  virtual CSize ScrollBy(Axis axis, int pixels);
  void ResetScrollPosition();
  void AssignZoom(int percent) { zoom_ = percent; }
  bool OpenPrintPreview();

  const MessageMap& GetMessageMap() const override;
  void OnNcDestroy() override;
  void OnSize(UINT type, int width, int height) override;
  bool OnEraseBkgnd(CDC& dc) override;
  void OnHScroll(UINT code, int position, HWND) override { ScrollHorz(code, position); }
  void OnVScroll(UINT code, int position, HWND) override { ScrollVert(code, position); }

 private:
  // Mapping and layout.
  template <class Value, class Conversion>
  Value Convert(const Value& value, Conversion conversion);
  PageAxis& AxisOf(Axis axis) { return axis == Axis::Horizontal ? horizontal_ : vertical_; }
  AxisMetrics Measure(Axis axis, const CRect& area) const;
  void LookUpLayout();
  void PlacePage(const CRect& area);
  void FollowOtherPanes();
  PAGE_SCROLL_BAR* FindPageBar() const;
  void ShowZoom() const;

  // Drawing.
  void PaintBackground(CDC& dc);
  void DrawObjects(DRAWCONTEXT& context, int page) const;

  // Scrolling.
  CSize Scroll(Axis axis, UINT code, int position);
  void ScrollOtherPanes(int dx, int dy);
  enum class Repaint { Now, Later };
  void UpdateScrollBar(Axis axis, Repaint repaint);
  void ZoomByWheel(int delta);
  void TurnPageByWheel(int delta);
  void ScrollThroughBar(UINT code);

  // Commands.
  void OnUpdateNextPage(CCmdUI& command);
  void OnUpdatePreviousPage(CCmdUI& command);
  void OnGoToPage();
  void OnUpdateGoToPage(CCmdUI& command);
  void OnFixedZoom(UINT id);
  void OnZoomStep(UINT id);
  void OnZoomBoxLeft();
  void OnMathTool();
  void OnUpdateMathTool(CCmdUI& command);
  void OnSplit();
  void OnUpdateSplit(CCmdUI& command);
  void OnUpdatePagePane(CCmdUI& command);
  void OnUpdateGeometryPane(CCmdUI& command) { command.Enable(!previewing_); }

  // Format commands.
  void ChangeCharFormat(const CHARFORMAT& change);
  void OnStyle(UINT id);
  void OnUpdateStyle(CCmdUI& command);
  void OnUpdateFormatControl(CCmdUI& command);
  void OnColor(UINT id);
  void OnColorPopup();
  void OnSizeBoxDropped();
  void OnSizeBoxLeft();
  void OnFaceBoxLeft();

  // Printing.
  bool UsePrintToPrinter(CPrintInfo& info);
  bool PrintWithPrintProgram(CPrintInfo& info);

  SharedWindowDC shared_dc_;
  FLAYOUT* layout_ = nullptr;
  int page_ = 1;
  int printed_page_ = 0;  // While a sheet is drawn.
  int zoom_;
  PageAxis horizontal_;
  PageAxis vertical_;
  CRect pending_rect_;
  CHARFORMAT char_format_;
  Watched<MATHTOOL> math_tool_;
  bool active_ = false;
  bool formatting_enabled_ = true;
  bool previewing_ = false;
};

// Has the next turn of the wheel ask the system again how far a notch scrolls.
void ResetWheelScrollLines();
