#pragma once

#include "filling/bars/frame_widgets.h"
#include "framework/ole/server/drop_target.h"
#include "framework/ole/server/ole_in_place_frame.h"
#include "framework/ole/server/resize_bar.h"
#include "host/frames/desktop_tools.h"

struct BARPLACEMENT;

// The frame of a form that is filled in inside another program's document. It puts its two toolbars into the
// container's frame as they were last placed in the main frame.
class IPFRAME : public COleIPFrameWnd {
 public:
  DesktopTools& tools() { return tools_; }

  bool OnCmdMsg(const Command& command) override;
  void OnSetPreviewMode(bool preview) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  int OnCreate(CREATESTRUCT& create) override;
  bool OnCreateControlBars(CFrameWnd& container_frame) override;
  void OnClose() override;
  void OnDestroy() override;

 private:
  bool CreateStandardBar(CFrameWnd& container_frame);
  bool CreateFormatBar(CFrameWnd& container_frame);
  void PlaceBar(CFrameWnd& container_frame, CControlBar& bar, const BARPLACEMENT& placement);

  DesktopTools tools_{*this};
  CWidgetList widgets_;
  COleResizeBar resize_bar_;
  COleDropTarget drop_target_;
};
