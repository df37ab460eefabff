#pragma once

#include <memory>

#include "filling/views/page_bars/page_scroll_bar.h"

class QLToolBar;

// The page scroll bar of the filler's child frame, with a small toolbar between the page buttons and the scroll bar.
class FILLER_SCROLL_BAR : public PAGE_SCROLL_BAR {
 public:
  FILLER_SCROLL_BAR();
  ~FILLER_SCROLL_BAR() override;

  bool Create(CWnd& parent, UINT id) override;

 protected:
  const MessageMap& GetMessageMap() const override;

 private:
  void OnToolbarOptionsChanged();

  std::unique_ptr<QLToolBar> toolbar_;
  int toolbar_left_;
};
