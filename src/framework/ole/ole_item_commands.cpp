// The commands of a compound-file document that act on its items.

#include <ole2.h>
#include <oledlg.h>

#include "framework/ole/ole_client_item.h"
#include "framework/ole/ole_document.h"
#include "framework/ole/ole_link_container.h"
#include "framework/windows/message_box.h"
#include "resources/framework_ids.h"

namespace {

// The menu and the command range share this limit, so an id that the menu can hand out is one that
// OnObjectVerb receives: sixteen ids, for verbs 0 to 15.
constexpr UINT kLastVerb = ID_OLE_VERB_FIRST + 15;

// A failure to get the clipboard shows as a null pointer, which the callers test for.
ComPtr<IDataObject> GetClipboardObject() {
  ComPtr<IDataObject> data;
  OleGetClipboard(data.put());
  return data;
}

}  // namespace

const MessageMap& COleDocument::GetMessageMap() const {
  static const MessageMap map = CDocument::GetMessageMap().With({
      on::CommandRange(ID_OLE_VERB_FIRST, kLastVerb, &COleDocument::OnObjectVerb),
  });
  return map;
}

// Views select no items, so the one that commands apply to is the one that is being edited.
COleClientItem* COleDocument::GetActiveItem() const {
  // If several items are past Loaded, the first in list order wins.
  for (const auto& item : items_) {
    if (item->GetState() != COleClientItem::State::Loaded) return item.get();
  }
  return nullptr;
}

void COleDocument::OnUpdatePasteMenu(CCmdUI& command) {
  const ComPtr<IDataObject> data = GetClipboardObject();
  // S_FALSE stands in when there is no object. It is a success code, so the result is compared
  // with the two accepted values and not tested with SUCCEEDED.
  const HRESULT result = data ? OleQueryCreateFromData(data) : S_FALSE;
  command.Enable(result == S_OK || result == OLE_S_STATIC);
}

void COleDocument::OnUpdatePasteLinkMenu(CCmdUI& command) {
  const ComPtr<IDataObject> data = GetClipboardObject();
  command.Enable(data && OleQueryLinkFromData(data) == S_OK);
}

void COleDocument::OnUpdateObjectVerbMenu(CCmdUI& command) {
  COleClientItem* item = GetActiveItem();
  command.Enable(item != nullptr);
  const HMENU menu = command.menu();
  for (int position = 0; item && menu && position < GetMenuItemCount(menu); ++position) {
    // The entry is searched for because the call below needs a position and not an id.
    if (GetMenuItemID(menu, position) != command.id()) continue;
    HMENU verbs = nullptr;  // The menu owns it.
    // Verb n gets the id ID_OLE_VERB_FIRST + n. The null type name has the function ask the object
    // for it, and TRUE adds the Convert entry.
    OleUIAddVerbMenu(item->GetOleObject(), nullptr, menu, position, ID_OLE_VERB_FIRST, kLastVerb, TRUE,
                     ID_OLE_EDIT_CONVERT, &verbs);
  }
}

void COleDocument::OnObjectVerb(UINT id) {
  // Takes the offset off again: ID_OLE_VERB_FIRST + 2 runs verb 2.
  if (COleClientItem* item = GetActiveItem()) item->DoVerb(id - ID_OLE_VERB_FIRST, GetFirstView());
}

void COleDocument::OnEditLinks() {
  OleLinkContainer links(*this);
  OLEUIEDITLINKS dialog{};
  dialog.cbStruct = sizeof dialog;
  // These buttons would lead to SetLinkSource and CancelLink, which the container refuses.
  dialog.dwFlags = ELF_DISABLECHANGESOURCE | ELF_DISABLECANCELLINK;
  dialog.hWndOwner = GetModalOwner();
  dialog.lpOleUILinkContainer = &links;
  OleUIEditLinks(&dialog);
}

void COleDocument::OnEditConvert() {
  // The item can go away while the dialog runs its message loop, so it is watched and tested again
  // before the conversion.
  const Watched<COleClientItem> item(GetActiveItem());
  if (!item) return;
  OLEUICONVERT dialog{};
  dialog.cbStruct = sizeof dialog;
  dialog.dwFlags = CF_DISABLEDISPLAYASICON | CF_DISABLEACTIVATEAS;
  dialog.hWndOwner = GetModalOwner();
  dialog.clsid = item->GetClassId();
  dialog.dvAspect = DVASPECT_CONTENT;
  dialog.fIsLinkedObject = item->IsLink();
  if (OleUIConvert(&dialog) == OLEUI_OK && item && dialog.clsidNew != dialog.clsid) item->ConvertTo(dialog.clsidNew);
}
