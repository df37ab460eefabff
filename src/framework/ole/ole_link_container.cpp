/*
 * Answers the Links dialog by passing its requests to the IOleLink interface of the item behind a
 * link number. The constructor collects the linked items once, so the numbers keep their meaning
 * while the dialog is up. GetItem turns a number into an item and GetLink builds on it; both give
 * null for a number they cannot serve, which the calling methods turn into an error code.
 */
#include "framework/ole/ole_link_container.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "framework/base/text.h"
#include "framework/ole/com_object.h"
#include "framework/ole/ole_client_item.h"
#include "framework/ole/ole_document.h"

namespace {

// The dialog frees what it is handed. False when there is no memory for it.
bool HandOut(LPSTR* destination, const std::string& text) {
  // A null destination means that the caller does not want this text, which counts as success.
  if (!destination) return true;
  *destination = static_cast<LPSTR>(CoTaskMemAlloc(text.size() + 1));
  // The extra byte is the terminating zero: "abc" takes 4 bytes.
  if (*destination) std::memcpy(*destination, text.c_str(), text.size() + 1);
  return *destination != nullptr;
}

}  // namespace

OleLinkContainer::OleLinkContainer(const COleDocument& document) {
  for (const auto& item : document.items()) {
    if (item->IsLink()) links_.emplace_back(item.get());
  }
}

COleClientItem* OleLinkContainer::GetItem(DWORD link) const {
  // Link 1 is at index 0. Zero and numbers past the end give null.
  return link >= 1 && link <= links_.size() ? links_[link - 1].get() : nullptr;
}

ComPtr<IOleLink> OleLinkContainer::GetLink(DWORD link) const {
  COleClientItem* item = GetItem(link);
  // Also null when the object does not offer IOleLink.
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
  const std::initializer_list<LPSTR*> texts{name, full_type, short_type};
  // Cleared before the first return, so that a failure leaves no stray pointer with the dialog.
  for (LPSTR* text : texts) {
    if (text) *text = nullptr;
  }
  const ComPtr<IOleLink> object = GetLink(link);
  LPOLESTR wide_source = nullptr;
  if (!object || FAILED(object->GetSourceDisplayName(&wide_source))) return E_FAIL;
  // The link allocates the name and the caller must free it; this does so on every way out.
  const UniqueHandle<void*, ::CoTaskMemFree> owned(wide_source);

  // The string work can throw, and an exception must not cross a COM call.
  return GuardedComCall([&] {
    const std::string source = wide_source ? ToNarrow(wide_source) : std::string();
    const std::string application = GetItem(link)->GetApplicationName();
    if (!HandOut(name, source) || !HandOut(full_type, application) || !HandOut(short_type, application)) {
      // A failed call hands out nothing, so the dialog frees nothing.
      for (LPSTR* text : texts) {
        if (text) CoTaskMemFree(std::exchange(*text, nullptr));
      }
      return E_OUTOFMEMORY;
    }
    // The display name may go on after the file with "!" and the part inside it: "C:\a.doc!Part"
    // gives 8. Without a "!", find returns npos and the minimum is the whole length.
    if (file_name_length) *file_name_length = std::min(source.find('!'), source.size());
    if (available) *available = TRUE;
    if (selected) *selected = FALSE;
    return S_OK;
  });
}

STDMETHODIMP OleLinkContainer::OpenLinkSource(DWORD link) {
  return GuardedComCall([&] {
    COleClientItem* item = GetItem(link);
    return item && item->DoVerb(OLEIVERB_SHOW, nullptr) ? S_OK : E_FAIL;
  });
}

STDMETHODIMP OleLinkContainer::UpdateLink(DWORD link, BOOL, BOOL) {
  const ComPtr<IOleLink> object = GetLink(link);
  // Null means that there is no bind context to share. The dialog's two flags make no difference
  // here.
  return object ? object->Update(nullptr) : E_INVALIDARG;
}
