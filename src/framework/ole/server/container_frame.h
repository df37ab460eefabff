#pragma once

#include <ole2.h>

#include "framework/documents/frame_window.h"
#include "framework/io/storage.h"

// Stands in for a container's frame window, so that bars can be docked and floated there as in a frame of our own. The
// window's messages stay the container's; the room for the docks is negotiated with it.
class COleCntrFrameWnd : public CFrameWnd {
 public:
  explicit COleCntrFrameWnd(IOleInPlaceUIWindow& container);
  ~COleCntrFrameWnd() override;

  // The bars start out put away.
  void ShowBars(bool show);
  bool ShowsBars() const override { return shows_bars_; }

  void RecalcLayout() override;
  void OnIdleUpdateCmdUI() override;

 private:
  void ShowDocks(bool show);

  ComPtr<IOleInPlaceUIWindow> container_;
  bool shows_bars_ = false;
  bool negotiating_ = false;
};
