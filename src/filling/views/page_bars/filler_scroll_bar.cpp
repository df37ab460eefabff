#include "filling/views/page_bars/filler_scroll_bar.h"

#include "filling/bars/toolbar.h"
#include "model/document/scripting_hooks.h"
#include "model/system/user_settings.h"
#include "resources/command_ids.h"

namespace {

constexpr int kToolbarRoom = 50;
constexpr int kToolbarInset = 2;

}  // namespace

FILLER_SCROLL_BAR::FILLER_SCROLL_BAR() : toolbar_(std::make_unique<QLToolBar>()), toolbar_left_(GetLeftOffset()) {
  SetLeftOffset(toolbar_left_ + kToolbarRoom);
}

FILLER_SCROLL_BAR::~FILLER_SCROLL_BAR() = default;

bool FILLER_SCROLL_BAR::Create(CWnd& parent, UINT id) {
  if (!PAGE_SCROLL_BAR::Create(parent, id)) return false;
  if (!toolbar_->Create(hwnd(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, AFX_IDW_TOOLBAR)) return false;

  toolbar_->AddSeparator(GetSeparatorWidth(), 0, false);
  if (SDKEnhValid()) {  // Attachments need the script layer.
    toolbar_->AddButton(ID_ATTACHMENTS);
    toolbar_->SetButtonImages(ID_ATTACHMENTS, kAttachmentsImages);
    toolbar_->AddSeparator(GetSeparatorWidth(), 0, false);
  }
  OnToolbarOptionsChanged();
  toolbar_->SetLargeButtons(false);
  toolbar_->SetButtonSizes({21, 19}, {32, 32});
  toolbar_->SetImageSizes({16, 15}, {24, 22});
  toolbar_->MoveWindow({toolbar_left_, 0, toolbar_left_ + kToolbarRoom - kToolbarInset, kHeight - kToolbarInset});
  return true;
}

const MessageMap& FILLER_SCROLL_BAR::GetMessageMap() const {
  static const MessageMap map = PAGE_SCROLL_BAR::GetMessageMap().With({
      on::Command(ID_TOOLBAR_OPTIONS_CHANGED, &FILLER_SCROLL_BAR::OnToolbarOptionsChanged),
  });
  return map;
}

void FILLER_SCROLL_BAR::OnToolbarOptionsChanged() {
  toolbar_->SetTrackingButtons(GetUserSettings().tracking_buttons);
  toolbar_->SetColorButtons(GetUserSettings().color_buttons);
}
