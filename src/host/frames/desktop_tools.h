#pragma once

#include <memory>

#include "filling/bars/format_toolbar.h"
#include "filling/bars/standard_toolbar.h"

class CFrameWnd;
class CWidgetList;
class MATHTOOL;

// The two toolbars and the math tool of a desktop frame, with the commands that the main frame and the in-place frame
// both offer for them. The frame's maker creates the toolbars' windows; until then they count as absent.
class DesktopTools : public CCmdTarget {
 public:
  explicit DesktopTools(CFrameWnd& frame);
  ~DesktopTools() override;

  STDTOOLBAR& standard_bar() { return standard_bar_; }
  FORMATTOOL& format_bar() { return format_bar_; }
  void SetMathTool(std::unique_ptr<MATHTOOL> tool);

  void RegisterWidgets(CWidgetList& widgets);

  bool OnCmdMsg(const Command& command) override;  // The format toolbar is asked first.

 protected:
  const MessageMap& GetMessageMap() const override;

 private:
  QLToolBar& BarOf(UINT command);
  void ToggleControlBar(UINT command);
  void OnUpdateControlBarMenu(CCmdUI& item);
  void OnToolbars();
  void OnMathToolClosed();
  void OnHelp(UINT command);

  CFrameWnd& frame_;
  STDTOOLBAR standard_bar_;
  FORMATTOOL format_bar_;
  std::unique_ptr<MATHTOOL> math_tool_;
};
