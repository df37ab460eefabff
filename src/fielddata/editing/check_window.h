#pragma once

#include <memory>

#include "fielddata/text/editing/tip_target.h"
#include "framework/windows/window.h"

class FFIELD;
class ObjectView;

// The transparent window that lies over the current check box and takes its keys and clicks.
class CHECKEDITWND : public CWnd {
 public:
  // The owner takes the keys that move to other fields and pages, as it does for every editor.
  CHECKEDITWND(std::unique_ptr<ITipTarget> owner, ObjectView& view, FFIELD& field)
      : owner_(std::move(owner)), view_(view), field_(field) {}

  bool Create(const CRect& device_rect);
  bool PreTranslateMessage(MSG& message) override;

 protected:
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnRButtonDown(UINT keys, CPoint point) override;
  void OnSetFocus(HWND previous) override;
  void OnKillFocus(HWND next) override;

 private:
  std::unique_ptr<ITipTarget> owner_;
  ObjectView& view_;
  FFIELD& field_;
};
