#pragma once

#include <memory>

#include "framework/windows/dialog.h"
#include "model/objects/buttons/actions/button_action.h"

// The pop-up list from which the kind of a new action is chosen. It ends with OK once that action has its parameters.
class CActionKindDlg : public CDialog {
 public:
  CActionKindDlg(FDOCUMENT& document, const CRect& screen_rect, HWND parent);

  std::unique_ptr<BUTTON_ACTION> TakeAction() { return std::move(action_); }

 protected:
  const MessageMap& GetMessageMap() const override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void Place();

  FDOCUMENT& document_;
  CRect screen_rect_;
  std::unique_ptr<BUTTON_ACTION> action_;
};
