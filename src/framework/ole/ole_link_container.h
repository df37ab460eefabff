#pragma once

#include <ole2.h>
#include <oledlg.h>

#include <vector>

#include "framework/base/object.h"
#include "framework/io/storage.h"

class COleClientItem;
class COleDocument;

// Shows the system's Links dialog the linked items of a document, numbered from 1. The user may update and open them;
// where they point is the designer's decision. It lives on the stack for as long as the dialog is up.
class OleLinkContainer final : public IOleUILinkContainerA {
 public:
  explicit OleLinkContainer(const COleDocument& document);

  STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }

  STDMETHODIMP_(DWORD) GetNextLink(DWORD link) override { return link < links_.size() ? link + 1 : 0; }
  STDMETHODIMP SetLinkUpdateOptions(DWORD link, DWORD options) override;
  STDMETHODIMP GetLinkUpdateOptions(DWORD link, DWORD* options) override;
  STDMETHODIMP SetLinkSource(DWORD, LPSTR, ULONG, ULONG*, BOOL) override { return E_ACCESSDENIED; }
  STDMETHODIMP GetLinkSource(DWORD link, LPSTR* name, ULONG* file_name_length, LPSTR* full_type, LPSTR* short_type,
                             BOOL* available, BOOL* selected) override;
  STDMETHODIMP OpenLinkSource(DWORD link) override;
  STDMETHODIMP UpdateLink(DWORD link, BOOL report_errors, BOOL) override;
  STDMETHODIMP CancelLink(DWORD) override { return E_ACCESSDENIED; }

 private:
  COleClientItem* GetItem(DWORD link) const;
  ComPtr<IOleLink> GetLink(DWORD link) const;

  std::vector<Watched<COleClientItem>> links_;
};
