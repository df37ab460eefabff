#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/documents/frame_window.h"
#include "framework/documents/view.h"
#include "framework/printing/page_picture.h"
#include "framework/printing/preview_bar.h"
#include "framework/printing/print_info.h"

// Shows the sheets that another view would print. It takes the place of its frame's pane and bars until it is closed.
class CPreviewView : public CView {
 public:
  // `info` has been prepared. False when the windows could not be made.
  static bool Open(CView& printing_view, std::unique_ptr<CPrintInfo> info);
  void Close();

  void OnDraw(CDC& dc) override;
  void OnUpdate(CView*, LPARAM, CObject*) override;
  bool OnCmdMsg(const Command& command) override;

 protected:
  const MessageMap& GetMessageMap() const override;
  void OnDestroy() override;
  bool OnEraseBkgnd(CDC&) override { return true; }
  void OnSize(UINT type, int width, int height) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  UINT OnGetDlgCode() override { return DLGC_WANTALLKEYS; }
  void OnHScroll(UINT code, int, HWND) override { Scroll(SB_HORZ, code); }
  void OnVScroll(UINT code, int, HWND) override { Scroll(SB_VERT, code); }

 private:
  void TakeOver(CFrameWnd& frame);
  void Refresh();
  void UpdateScrollBars();
  void Scroll(int bar, UINT code);
  int PagesSideBySide() const;
  CSize SheetSize(int page);
  std::vector<CRect> SheetRects();
  PagePicture& PictureOf(int page);

  void TurnPage(int step);
  void OnPrevious() { TurnPage(-1); }
  void OnNext() { TurnPage(1); }
  void OnTwoPages();
  void OnZoom(UINT id);
  void OnPrintButton();
  LRESULT OnWheel(WPARAM keys_and_delta, LPARAM);

  Watched<CView> printing_view_;
  Watched<CView> previous_active_view_;
  Watched<CFrameWnd> frame_;
  std::unique_ptr<CPrintInfo> info_;
  PreviewBar bar_;
  std::map<int, PagePicture> pictures_;  // Of the pages shown.
  int page_ = 1;
  int zoom_level_ = 0;
  bool two_pages_ = false;
};
