#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/base/geometry.h"
#include "framework/ole/ole_document.h"

class COleIPFrameWnd;
class COleServerItem;
class OleInPlaceSession;
class OleServerObject;
struct IOleClientSite;

// A compound-file document that can also be embedded in a document of another application, its container, and be
// edited in place there.
class COleServerDoc : public COleDocument {
 public:
  // How much the container magnifies the document, as a fraction for each direction.
  struct ZoomFactor {
    CSize numerator{1, 1};
    CSize denominator{1, 1};
  };

  COleServerDoc();
  ~COleServerDoc() override;

  // The object through which containers reach the document, and the item that draws it for them. Made on first use.
  ComPtr<IUnknown> GetServerObject();
  COleServerItem* GetEmbeddedItem();

  // Tells whoever shows the document in a container that it has changed.
  void UpdateAllItems();

  // Enters the document among the running objects under `path`, so that links find it. A document whose class is not
  // served needs no entry, which counts as success.
  bool RegisterIfServerAttached(const std::string& path);
  void Revoke();

  // The container's storage takes the place of a file. These throw on failure.
  virtual void OnNewEmbedding(IStorage& storage);
  virtual void OnOpenEmbedding(IStorage& storage);
  virtual void OnSaveEmbedding(IStorage& storage);

  virtual bool OnUpdateDocument();  // Saves an embedded document into its container's storage.
  // Saves the document as a file of its own kind for a program that holds a link to it. A copy leaves the document
  // working where it is. A file that cannot be written is reported to the user.
  virtual bool SaveForLink(const std::string& path, bool as_copy);
  virtual void OnSetHostNames(const std::string& host, const std::string& object);
  virtual void OnShowDocument(bool show);  // In its own window.

  // Activation in place.

  bool IsInPlaceActive() const { return GetInPlaceFrame() != nullptr; }
  COleIPFrameWnd* GetInPlaceFrame() const;
  HWND GetContainerWindow() const;  // Its frame, while the document is active in place.
  ZoomFactor GetZoomFactor();
  void RequestPositionChange(const CRect& position);

  virtual COleIPFrameWnd* CreateInPlaceFrame(HWND parent);  // The first view moves into it.
  virtual void DestroyInPlaceFrame(COleIPFrameWnd& frame);
  virtual void OnDeactivate();
  virtual void OnSetItemRects(const CRect& position, const CRect& clip);
  virtual void OnFrameWindowActivate(bool activate);

  bool SaveModified() override;
  void OnCloseDocument() override;
  void OnIdle() override;

 protected:
  virtual std::unique_ptr<COleServerItem> OnGetEmbeddedItem() = 0;

  const MessageMap& GetMessageMap() const override;
  void OnFileSaveCopyAs() { SaveCopyAs({}); }

 private:
  friend class OleServerObject;

  std::optional<CLSID> GetServedClass() const;
  bool ActivateInPlace(IOleClientSite& site, bool with_tools);
  void DeactivateUI();
  void EndInPlaceSession();
  void OnServerObjectReleased();

  Watched<OleServerObject> server_object_;  // The containers own it.
  std::unique_ptr<COleServerItem> embedded_item_;
  DWORD running_registration_ = 0;
  ComPtr<OleInPlaceSession> session_;
  Watched<COleIPFrameWnd> in_place_frame_;
};
