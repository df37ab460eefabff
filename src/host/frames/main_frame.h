#pragma once

#include <memory>

#include "filling/bars/frame_widgets.h"
#include "filling/bars/status_bar.h"
#include "filling/tips/tip_environment.h"
#include "framework/documents/mdi_frames.h"
#include "host/frames/desktop_tools.h"

// The main frame of the stand-alone filler. It opens as it was last closed, and creates only its status bar.
class FFRAME : public CMDIFrameWnd {
 public:
  DesktopTools& tools() { return tools_; }

  // Before the window is created, or the frame will not answer for it.
  void SetTipEnvironment(std::unique_ptr<IFillTipEnvironment> tips) { tips_ = std::move(tips); }

  bool OnCmdMsg(const Command& command) override;
  void OnSetPreviewMode(bool preview) override;

 protected:
  const MessageMap& GetMessageMap() const override;
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool PreCreateWindow(CREATESTRUCT& create) override;
  int OnCreate(CREATESTRUCT& create) override;
  void OnClose() override;

 private:
  bool CreateStatusBar();
  void RegisterWidgets();
  LRESULT OnGetMinMaxInfo(WPARAM, LPARAM limits);
  LRESULT OnSystemChange(WPARAM, LPARAM);
  void OnAutohelp();
  void OnUpdateAutohelp(CCmdUI& item);

  QLStatusBar status_bar_;
  DesktopTools tools_{*this};
  CWidgetList widgets_;
  std::unique_ptr<IFillTipEnvironment> tips_;
};
