#include "framework/ole/server/in_place_session.h"

#include "framework/base/library_call.h"
#include "framework/ole/ole_server_doc.h"
#include "framework/ole/server/container_frame.h"
#include "framework/ole/server/ole_in_place_frame.h"

OleInPlaceSession::OleInPlaceSession(COleServerDoc& document, ComPtr<IOleInPlaceSite> site)
    : document_(&document), site_(std::move(site)) {}

void* OleInPlaceSession::FindInterface(REFIID id) {
  return ComObject::FindInterface(id == IID_IOleWindow ? IID_IOleInPlaceActiveObject : id);
}

bool OleInPlaceSession::Begin() {
  HWND parent = nullptr;
  announced_ = site_->CanInPlaceActivate() == S_OK && SUCCEEDED(site_->GetWindow(&parent)) &&
               SUCCEEDED(site_->OnInPlaceActivate());
  if (!announced_) return false;

  CRect position;
  CRect clip;
  OLEINPLACEFRAMEINFO info{};
  info.cb = sizeof info;
  const HRESULT found =
      site_->GetWindowContext(container_frame_.put(), container_document_.put(), &position, &clip, &info);
  if (FAILED(found) || !container_frame_ || !document_) return false;

  frame_ = document_->CreateInPlaceFrame(parent);
  if (!frame_ || !frame_->JoinContainer(*container_frame_, info)) return false;
  document_->OnSetItemRects(position, clip);
  frame_->ShowWindow(SW_SHOWNA);
  return true;
}

void OleInPlaceSession::End() {
  DeactivateUI();
  if (COleIPFrameWnd* frame = std::exchange(frame_, nullptr); frame && document_)
    document_->DestroyInPlaceFrame(*frame);
  if (std::exchange(announced_, false)) site_->OnInPlaceDeactivate();
}

bool OleInPlaceSession::ActivateUI() {
  if (ui_active_) return true;
  if (FAILED(site_->OnUIActivate()) || !frame_) return false;
  ui_active_ = true;
  if (container_document_) {
    container_document_->SetActiveObject(this, nullptr);
    container_document_->SetBorderSpace(nullptr);
  }
  ShowTools(true);
  if (document_) document_->OnFrameWindowActivate(true);
  return true;
}

void OleInPlaceSession::DeactivateUI() {
  if (!std::exchange(ui_active_, false)) return;
  ShowTools(false);
  if (container_document_) container_document_->SetActiveObject(nullptr, nullptr);
  site_->OnUIDeactivate(FALSE);
}

void OleInPlaceSession::ShowTools(bool show) {
  container_frame_->SetActiveObject(show ? this : nullptr, nullptr);
  if (show && frame_) container_frame_->SetMenu(nullptr, nullptr, frame_->hwnd());
  if (frame_) frame_->GetContainerFrameWnd()->ShowBars(show);
}

template <class Call>
HRESULT OleInPlaceSession::WhileActive(Call call) {
  const ComPtr<OleInPlaceSession> self(this);
  return GuardedComCall([&] {
    if (ui_active_ && frame_ && document_) call();
    return S_OK;
  });
}

STDMETHODIMP OleInPlaceSession::GetWindow(HWND* window) {
  *window = frame_ ? frame_->hwnd() : nullptr;
  return *window ? S_OK : E_FAIL;
}

STDMETHODIMP OleInPlaceSession::OnFrameWindowActivate(BOOL activate) {
  return WhileActive([&] { document_->OnFrameWindowActivate(activate); });
}

STDMETHODIMP OleInPlaceSession::OnDocWindowActivate(BOOL activate) {
  return WhileActive([&] {
    ShowTools(activate);
    if (activate && frame_) frame_->SetFocus();
  });
}

STDMETHODIMP OleInPlaceSession::ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL is_frame) {
  return WhileActive([&] {
    if (is_frame) frame_->GetContainerFrameWnd()->RecalcLayout();
  });
}
