#pragma once

#include <string>

#include "framework/base/geometry.h"
#include "framework/ole/ole_document.h"

class CFrameWnd;

// A compound-file document that can also be embedded in a document of another application, its container, and be
// edited in place there.
class COleServerDoc : public COleDocument {
 public:
  // How much the container magnifies the document, as a fraction for each direction.
  struct ZoomFactor {
    CSize numerator{1, 1};
    CSize denominator{1, 1};
  };

  bool IsInPlaceActive() const { return GetInPlaceFrame() != nullptr; }
  CFrameWnd* GetInPlaceFrame() const;
  HWND GetContainerWindow() const { return container_window_; }  // Its frame, while the document is active in place.
  ZoomFactor GetZoomFactor() const;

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
  virtual void OnSetHostNames(const std::string& host, const std::string& object);
  virtual void OnShowDocument(bool show);

  // Activation in place.
  virtual CFrameWnd* CreateInPlaceFrame(HWND parent);
  virtual void DestroyInPlaceFrame(CFrameWnd& frame);
  virtual void OnDeactivate();
  virtual void OnSetItemRects(const CRect& position, const CRect& clip);
  virtual void OnFrameWindowActivate(bool activate);
  virtual void OnShowControlBars(CFrameWnd& frame, bool show);

  bool SaveModified() override;
  void OnCloseDocument() override;

 protected:
  const MessageMap& GetMessageMap() const override;
  void OnFileSaveCopyAs() { SaveCopyAs({}); }

 private:
  Watched<CFrameWnd> in_place_frame_;
  HWND container_window_ = nullptr;
};
