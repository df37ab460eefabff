#pragma once

#include <windows.h>

#include "framework/bars/control_bar.h"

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
  int GetFirstShownPage() const;

  // Where the scroll bar begins.
  int GetLeftOffset() const { return left_offset_; }
  void SetLeftOffset(int offset) { left_offset_ = offset; }
  HWND GetScrollBar() const { return scroll_bar_; }

 private:
  PAGE_SCROLL_NOTIFY* notify_ = nullptr;
  HWND scroll_bar_ = nullptr;
  int page_count_ = 1;
  int current_page_ = 1;
  int left_offset_ = 74;
};
