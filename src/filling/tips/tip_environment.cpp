#include "filling/tips/tip_environment.h"

#include "filling/tips/tip_window.h"
#include "framework/base/text.h"
#include "framework/documents/frame_window.h"
#include "model/system/user_settings.h"
#include "resources/application_ids.h"
#include "resources/framework_ids.h"

IFillTipEnvironment::IFillTipEnvironment() = default;

IFillTipEnvironment::~IFillTipEnvironment() = default;

bool IFillTipEnvironment::Create(CFrameWnd& frame, bool visible) {
  auto bar = std::make_unique<TIPWINDOW>();
  if (!bar->Create(frame, frame.GetDockWindow(AFX_IDW_DOCKBAR_LEFT))) return false;
  bar_ = std::move(bar);
  bar_->SetEnvironment(this);
  frame.DockControlBar(*bar_, AFX_IDW_DOCKBAR_LEFT);
  SetTipText(GetFormFillingTipText());
  frame.ShowControlBar(*bar_, visible, /*delay_layout=*/true);
  return true;
}

void IFillTipEnvironment::ToggleVisible(CWnd& frame) {
  auto* frame_window = dynamic_cast<CFrameWnd*>(&frame);
  if (bar_ && frame_window) frame_window->ShowControlBar(*bar_, !bar_->IsVisible());
}

void IFillTipEnvironment::UpdateToggleUI(CCmdUI& command) const {
  if (bar_) {
    command.SetCheck(bar_->IsVisible());
  } else {
    command.Enable(false);
  }
}

bool IFillTipEnvironment::IsTipVisible() const { return !bar_ || bar_->IsVisible(); }

void IFillTipEnvironment::SetTipText(const std::string& text) {
  if (!bar_ || text == bar_->GetText()) return;
  bar_->SetText(text);
  bar_->RedrawText();
}

uint8_t IFillTipEnvironment::GetTipAlignment() const { return kAlignRight; }

void IFillTipEnvironment::DisableAutoHelp() { GetUserSettings().auto_help = false; }

std::string GetFormFillingTipText() { return LoadText(IDS_FORM_FILLING_TIP); }
