#include "framework/ole/ole_link_container.h"

#include <cstring>

#include "framework/base/text.h"
#include "framework/ole/ole_client_item.h"
#include "framework/ole/ole_document.h"

namespace {

// The dialog frees what it is handed.
void HandOut(LPSTR* destination, const std::string& text) {
  if (!destination) return;
  *destination = static_cast<LPSTR>(CoTaskMemAlloc(text.size() + 1));
  if (*destination) std::memcpy(*destination, text.c_str(), text.size() + 1);
}

}  // namespace

OleLinkContainer::OleLinkContainer(const COleDocument& document) {
  for (const auto& item : document.items()) {
    if (item->IsLink()) links_.emplace_back(item.get());
  }
}

COleClientItem* OleLinkContainer::GetItem(DWORD link) const {
  return link >= 1 && link <= links_.size() ? links_[link - 1].get() : nullptr;
}

ComPtr<IOleLink> OleLinkContainer::GetLink(DWORD link) const {
  COleClientItem* item = GetItem(link);
  return item ? item->GetOleObject().Query<IOleLink>() : nullptr;
}

STDMETHODIMP OleLinkContainer::SetLinkUpdateOptions(DWORD link, DWORD options) {
  const ComPtr<IOleLink> object = GetLink(link);
  return object ? object->SetUpdateOptions(options) : E_INVALIDARG;
}

STDMETHODIMP OleLinkContainer::GetLinkUpdateOptions(DWORD link, DWORD* options) {
  const ComPtr<IOleLink> object = GetLink(link);
  return object ? object->GetUpdateOptions(options) : E_INVALIDARG;
}

STDMETHODIMP OleLinkContainer::GetLinkSource(DWORD link, LPSTR* name, ULONG* file_name_length, LPSTR* full_type,
                                             LPSTR* short_type, BOOL* available, BOOL* selected) {
  const ComPtr<IOleLink> object = GetLink(link);
  LPOLESTR wide_source = nullptr;
  if (!object || FAILED(object->GetSourceDisplayName(&wide_source))) return E_FAIL;
  const UniqueHandle<void*, ::CoTaskMemFree> owned(wide_source);
  const std::string source = wide_source ? ToNarrow(wide_source) : std::string();

  HandOut(name, source);
  if (file_name_length) *file_name_length = source.substr(0, source.find('!')).size();
  for (LPSTR* type : {full_type, short_type}) HandOut(type, GetItem(link)->GetApplicationName());
  if (available) *available = TRUE;
  if (selected) *selected = FALSE;
  return S_OK;
}

STDMETHODIMP OleLinkContainer::OpenLinkSource(DWORD link) {
  COleClientItem* item = GetItem(link);
  return item && item->DoVerb(OLEIVERB_SHOW, nullptr) ? S_OK : E_FAIL;
}

STDMETHODIMP OleLinkContainer::UpdateLink(DWORD link, BOOL, BOOL) {
  const ComPtr<IOleLink> object = GetLink(link);
  return object ? object->Update(nullptr) : E_INVALIDARG;
}
