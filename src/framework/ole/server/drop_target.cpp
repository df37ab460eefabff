#include "framework/ole/server/drop_target.h"

#include <ole2.h>

#include "framework/io/storage.h"
#include "framework/ole/com_object.h"

namespace {

class RefusingTarget : public ComObject<IDropTarget> {
 public:
  STDMETHODIMP DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override { return Refuse(effect); }
  STDMETHODIMP DragOver(DWORD, POINTL, DWORD* effect) override { return Refuse(effect); }
  STDMETHODIMP DragLeave() override { return S_OK; }
  STDMETHODIMP Drop(IDataObject*, DWORD, POINTL, DWORD* effect) override { return Refuse(effect); }

 private:
  static HRESULT Refuse(DWORD* effect) {
    *effect = DROPEFFECT_NONE;
    return S_OK;
  }
};

}  // namespace

bool COleDropTarget::Register(HWND window) {
  Revoke();
  if (SUCCEEDED(RegisterDragDrop(window, ComPtr<IDropTarget>(new RefusingTarget)))) window_ = window;
  return window_ != nullptr;
}

void COleDropTarget::Revoke() {
  if (window_) RevokeDragDrop(std::exchange(window_, nullptr));
}
