#pragma once

#include <windows.h>

#include "framework/bars/control_bar.h"
#include "framework/gdi/gdi_objects.h"

// Told by a page scroll bar what the user asks of it. The bar itself knows nothing of views.
class PAGE_SCROLL_NOTIFY {
 public:
  virtual ~PAGE_SCROLL_NOTIFY() = default;

  virtual void PageChosen(int page) = 0;
  virtual void Scroll(UINT code, int position, HWND scroll_bar) = 0;
};

// The bar under a form: numbered page buttons, a menu of the pages, and the views' horizontal scroll bar.
class PAGE_SCROLL_BAR : public CControlBar {
 public:
  virtual bool Create(CWnd& parent, UINT id);

  void SetNotify(PAGE_SCROLL_NOTIFY* notify) { notify_ = notify; }
  void SetPageCount(int count);
  void SetCurrentPage(int page);
  int GetCurrentPage() const { return current_page_; }
  int GetFirstShownPage() const;

  // Where the scroll bar begins.
  int GetLeftOffset() const { return left_offset_; }
  void SetLeftOffset(int offset) { left_offset_ = offset; }
  HWND GetScrollBar() const { return scroll_bar_; }

  CSize CalcFixedLayout(bool stretch, bool horizontal) override;
  bool OnCmdMsg(const Command& command) override;

 protected:
  static constexpr int kHeight = 25;

  void DoPaint(CDC& dc) override;
  void OnSize(UINT type, int width, int height) override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  void OnRButtonDown(UINT keys, CPoint point) override;
  void OnHScroll(UINT code, int position, HWND bar) override;

 private:
  bool IsMenuButton(int button) const;
  int GetButtonCount() const;
  void DrawButton(CDC& dc, int button) const;
  void Redraw();
  void ChoosePage(int page);
  void ShowPageMenu(CPoint point);

  CFont font_;
  HICON button_icon_ = nullptr;  // Shared by the module, so never destroyed.
  PAGE_SCROLL_NOTIFY* notify_ = nullptr;
  HWND scroll_bar_ = nullptr;
  int page_count_ = 1;
  int current_page_ = 1;
  int left_offset_ = 74;
};
