/*
 * Gives the form view tests a frame with a splitter and a page bar around the form's views. The
 * fixture hands the frame's class to the filler, which creates the frame when ShowForm() opens the
 * form; until then frame_ is null.
 */
#pragma once

#include "browser/picture.h"
#include "filling/bars/frame_widgets.h"
#include "filling/views/page_bars/filler_scroll_bar.h"
#include "filling/views/page_bars/form_splitter.h"
#include "framework/documents/frame_window.h"
#include "resources/command_ids.h"
#include "support/filler_test.h"

// A frame with the furniture of the form views: a splitter and a page bar.
class SplitFrame : public CFrameWnd {
 public:
  FORMS_SPLITTER splitter;
  FILLER_SCROLL_BAR page_bar;

 protected:
  bool OnCreateClient(CREATESTRUCT&, CCreateContext* context) override {
    // The bar is registered with its message before it is created.
    widgets_.Add(static_cast<PAGE_SCROLL_BAR*>(&page_bar), GetPageScrollBarMessage());
    return page_bar.Create(*this, 1002) && splitter.Create(*this, {10, 10}, *context);
  }

  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    // Frame messages go to the shared handler first. An answer of 0 is still an answer; the base
    // class gets the message only when there is none.
    const auto answer = AnswerFrameMessage(*this, widgets_, WheelZoom::Allowed, message, wparam, lparam);
    return answer ? *answer : CFrameWnd::WindowProc(message, wparam, lparam);
  }

 private:
  CWidgetList widgets_;
};

// Shows `form_` in such a frame, which is smaller than a page.
class FormViewTest : public FillerTest {
 protected:
  FormViewTest() : FillerTest(RuntimeClass<SplitFrame>()) {}

  void ShowForm() {
    OpenForm();
    frame_ = dynamic_cast<SplitFrame*>(view().GetParentFrame());
    frame_->MoveWindow({0, 0, 700, 500});
    // The new size has to work its way through the layout before a test measures anything.
    PumpMessages();
  }

  std::string Current() const { return view().GetCurrentField() ? view().GetCurrentField()->GetName() : "(none)"; }

  SplitFrame* frame_ = nullptr;
};
