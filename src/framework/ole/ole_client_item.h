#pragma once

#include <windows.h>

#include <ole2.h>

#include <cstdint>
#include <string>

#include "framework/base/geometry.h"
#include "framework/base/object.h"
#include "framework/io/storage.h"
#include "framework/ole/stored_presentation.h"

class CArchive;
class COleDocument;
class CView;
class OleClientSite;

// A document of another application, embedded in one of ours or linked to it. The item keeps a private copy of its
// storage and draws from the presentation cached there: nothing but `DoVerb` loads foreign code, starts a server or
// binds a link.
class COleClientItem : public CObject {
 public:
  enum class State { Loaded, Open, Active, ActiveWithUI };  // Open is in the server's own window.
  enum class Notification { Changed, Saved, Closed, Renamed, ChangedState };

  explicit COleClientItem(COleDocument& document);
  ~COleClientItem() override;
  COleClientItem(const COleClientItem&) = delete;
  COleClientItem& operator=(const COleClientItem&) = delete;

  COleDocument& GetDocument() const { return document_; }
  State GetState() const { return state_; }
  CView* GetActiveView() const;  // Where the item was last activated.

  // Both give an empty item a copy of another's content.
  bool CreateFromStorage(IStorage& source);
  bool CreateCloneFrom(COleClientItem& source);

  // Reads or writes the item's few bytes in the archive, and copies its storage from or to the document's root
  // storage. An item whose storage is missing loads empty.
  virtual void Serialize(CArchive& archive);

  // The item's picture comes from its storage until its server's handler is loaded, and then the handler draws it.
  const std::optional<StoredPresentation>& stored_presentation() const { return stored_presentation_; }
  bool Draw(HDC dc, const CRect& bounds) const;  // False without the handler.
  // The name of the application that made the item; empty when it is not known.
  std::string GetApplicationName() const;

  CLSID GetClassId() const;
  bool IsLink() const;
  // Hands the item to another application.
  bool ConvertTo(const CLSID& class_id);
  // Loads the server's handler, as a verb does, so it is only for what the user asks of this item. Null on failure.
  ComPtr<IOleObject> GetOleObject();

  // Has the server carry out a verb, in place on `view` if both sides agree.
  bool DoVerb(LONG verb, CView* view);
  void Deactivate();  // Ends activation in place.
  void Close();       // Lets go of the server, keeping its changes.

  // What the server tells or asks the container. Rectangles are in client coordinates of the active view.
  virtual void OnChange(Notification notification, DWORD parameter);
  virtual CRect OnGetItemPosition() = 0;
  virtual bool OnScrollBy(CSize /*distance*/) { return false; }
  virtual void OnDeactivateUI(bool undoable);
  virtual bool CanActivate();
  virtual bool OnChangeItemPosition(const CRect& /*position*/) { return false; }

 private:
  friend class OleClientSite;

  void Load(CArchive& archive);
  void Store(CArchive& archive);
  std::string GetStorageName() const;
  bool IsStorageNumberTaken() const;
  bool LoadObject();
  void ReleaseObject();
  bool SaveObject();
  void LoadPresentation();
  void SetState(State state);

  COleDocument& document_;
  uint32_t storage_number_ = 0;
  DWORD aspect_ = DVASPECT_CONTENT;
  State state_ = State::Loaded;
  Watched<CView> view_;
  ComPtr<IStorage> storage_;
  std::optional<StoredPresentation> stored_presentation_;
  ComPtr<IViewObject> presentation_;
  ComPtr<IOleObject> object_;  // Only once a verb has been asked for.
  ComPtr<IOleClientSite> site_;
  DWORD advise_connection_ = 0;
};
