#pragma once

#include "filling/bars/frame_widgets.h"
#include "filling/tips/tip_environment.h"
#include "filling/views/page_bars/page_scroll_bar.h"
#include "host/frames/hosted_frame.h"
#include "host/frames/plugin_toolbar.h"

// The frame of a form in the browser: the filler's view with the toolbar, the page bar and the tip bar around it.
class FPlugInFrame : public CRQVFrameWnd, private PAGE_SCROLL_NOTIFY {
 protected:
  const MessageMap& GetMessageMap() const override;
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  int OnCreate(CREATESTRUCT& create) override;
  bool OnCreateClient(CREATESTRUCT& create, CCreateContext* context) override;

 private:
  void PageChosen(int page) override;
  void Scroll(UINT code, int position, HWND scroll_bar) override;

  void OnAutohelp();
  void OnUpdateAutohelp(CCmdUI& button);
  void OnHomePage();

  CWidgetList widgets_;
  PLUGSTDTOOLBAR toolbar_;
  PAGE_SCROLL_BAR page_bar_;
  IFillTipEnvironment tips_;
};
