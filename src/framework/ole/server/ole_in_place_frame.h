#pragma once

#include <ole2.h>

#include <memory>

#include "framework/documents/frame_window.h"
#include "framework/io/storage.h"

class COleCntrFrameWnd;
class COleServerDoc;

// The frame of a document that is active in place: a child of the container's window, just large enough for the view
// and its resize bar. Its toolbars live in the container's frame.
class COleIPFrameWnd : public CFrameWnd {
 public:
  COleIPFrameWnd();
  ~COleIPFrameWnd() override;

  // Borrows the view from the document's own frame, without its border and scroll bars, and gives it back.
  void TakeView(CView& view);
  void ReturnView();

  // Creates the bars, put away.
  bool JoinContainer(IOleInPlaceFrame& container, const OLEINPLACEFRAMEINFO& info);
  COleCntrFrameWnd* GetContainerFrameWnd() const { return container_frame_.get(); }  // Null before that.

  // Where the document is and what of the container's window it may cover, in that window's client area.
  const CRect& position() const { return position_; }
  void RepositionFrame(const CRect& position, const CRect& clip);
  void RequestPosition(const CRect& position);

  bool IsInPlaceFrame() const override { return true; }
  void RecalcLayout() override;
  bool PreTranslateMessage(MSG& message) override;  // The container's accelerators come after ours.

 protected:
  virtual bool OnCreateControlBars(CFrameWnd& /*container_frame*/) { return true; }

  bool PreCreateWindow(CREATESTRUCT& create) override;
  void OnDestroy() override;
  void PostNcDestroy() override;
  void OnIdleUpdateCmdUI() override;

 private:
  struct BorrowedView {
    Watched<CView> view;
    HWND parent = nullptr;
    UINT id = 0;
    DWORD scroll_bars = 0;
    DWORD edge = 0;
  };

  COleServerDoc* GetServerDocument() const;

  BorrowedView borrowed_;
  ComPtr<IOleInPlaceFrame> container_;
  OLEINPLACEFRAMEINFO container_info_{};
  std::unique_ptr<COleCntrFrameWnd> container_frame_;
  CRect position_;
  CRect clip_;
};
