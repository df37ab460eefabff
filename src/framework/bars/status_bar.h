#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/bars/control_bar.h"
#include "resources/framework_ids.h"

// A row of text panes along the bottom of a frame. The first one stretches and shows the window's text; each of the
// others shows an indicator, whose update handler gives it its text and blanks it by disabling it.
class CStatusBar : public CControlBar {
 public:
  bool Create(CWnd& frame, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);

  // One pane for each id, as wide as the string of that id, which is also its first text.
  void SetIndicators(std::span<const UINT> ids);

  int CommandToIndex(UINT id) const;  // -1 when no pane has that id.
  void SetPaneWidth(int index, int width);
  std::string GetPaneText(int index) const;  // What it shows: nothing while it is disabled.
  void SetPaneText(int index, const std::string& text);
  void EnablePane(int index, bool enable);

  CSize CalcFixedLayout(bool stretch, bool horizontal) override;
  void OnUpdateCmdUI(CFrameWnd& target, bool disable_if_no_handler) override;

 protected:
  const MessageMap& GetMessageMap() const override;
  void DoPaint(CDC& dc) override;
  void OnSize(UINT type, int width, int height) override;

 private:
  struct Pane {
    UINT id;
    std::string text;
    int width;
    bool enabled = true;
  };

  bool HasPane(int index) const { return index >= 0 && index < std::ssize(panes_); }
  template <class T>
  void Change(int index, T Pane::*member, const T& value);
  CSize MeasureText(const std::string& text) const;
  LRESULT OnSetText(WPARAM, LPARAM text);

  std::vector<Pane> panes_;
};
