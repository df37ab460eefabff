#pragma once

#include <optional>

#include "filling/bars/frame_widgets.h"
#include "filling/views/page_bars/filler_scroll_bar.h"
#include "filling/views/page_bars/form_splitter.h"
#include "filling/views/step_aside_frame.h"
#include "framework/documents/mdi_frames.h"

// The frame of one form inside the main frame: the splitter with its views, and the page bar under them.
class CChildFrame : public CMDIChildWnd, public StepAsideFrame {
 public:
  FORMS_SPLITTER& splitter() { return splitter_; }

  // StepAsideFrame:
  // Until the preview has started this does not count as a frame, so the preview takes over the main frame.
  void BeginPrintPreview() override { awaits_preview_ = true; }

  bool IsFrameWnd() const override { return !awaits_preview_; }
  bool DestroyWindow() override;
  void OnSetPreviewMode(bool preview) override;
  void OnUpdateFrameTitle(bool add_to_title) override;

 protected:
  const MessageMap& GetMessageMap() const override;
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool PreCreateWindow(CREATESTRUCT& create) override;
  int OnCreate(CREATESTRUCT& create) override;
  bool OnCreateClient(CREATESTRUCT& create, CCreateContext* context) override;
  void OnMDIActivate(bool activate) override;
  void OnIdleUpdateCmdUI() override;

 private:
  // Passes the page bar's choices on to the panes.
  class CHILDPAGENOTIFY : public PAGE_SCROLL_NOTIFY {
   public:
    explicit CHILDPAGENOTIFY(const FORMS_SPLITTER& splitter) : splitter_(splitter) {}

    void PageChosen(int page) override;
    void Scroll(UINT code, int position, HWND scroll_bar) override;

   private:
    const FORMS_SPLITTER& splitter_;
  };

  void OnPreviewStarted() { awaits_preview_ = false; }

  FORMS_SPLITTER splitter_;
  CHILDPAGENOTIFY page_notify_{splitter_};
  FILLER_SCROLL_BAR page_bar_;
  CWidgetList widgets_;
  bool awaits_preview_ = false;
  std::optional<bool> titled_as_modified_;
};
