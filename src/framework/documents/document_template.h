#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/commands/command_target.h"

class CDocument;
class CFrameWnd;
class COleIPFrameWnd;

// A kind of document: the classes of its document, frame and view, its names, and the documents of that kind that are
// open.
class CDocTemplate : public CCmdTarget {
 public:
  // The lines of the template's string resource.
  enum class DocString { WindowTitle, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };

  CDocTemplate(UINT resource_id, const CRuntimeClass* document_class, const CRuntimeClass* frame_class,
               const CRuntimeClass* view_class);
  ~CDocTemplate() override;

  std::string GetDocString(DocString which) const;

  const std::vector<CDocument*>& documents() const { return documents_; }
  void AddDocument(CDocument& document);
  void RemoveDocument(CDocument& document);

  // Each answers null on failure. What they make owns itself.
  virtual CDocument* CreateNewDocument();
  virtual CFrameWnd* CreateNewFrame(CDocument* document);

  // Opens the file, or a new document for an empty path, in a frame of its own.
  virtual CDocument* OpenDocumentFile(const std::string& path, bool make_visible = true);

  virtual void InitialUpdateFrame(CFrameWnd& frame, CDocument* document, bool make_visible = true);
  virtual void SetDefaultTitle(CDocument& document);

  // For documents that can be embedded: the OLE class under which they are served, and the frame in which they are
  // active in place. Without such a frame they open in their own.
  const std::optional<CLSID>& served_class() const { return served_class_; }
  void SetServedClass(const CLSID& class_id) { served_class_ = class_id; }
  void SetServerInfo(const CRuntimeClass* in_place_frame_class) { in_place_frame_class_ = in_place_frame_class; }
  COleIPFrameWnd* CreateOleFrame(HWND parent);  // It has no view. Null on failure.

  bool SaveAllModified();
  void CloseAllDocuments();
  void OnIdle();

 protected:
  CFrameWnd* CreateFrameUnder(HWND parent, CDocument* document);

  // Fills a document from the file, or makes it a new one for an empty path.
  bool LoadDocument(CDocument& document, const std::string& path, bool make_visible);

 private:
  UINT resource_id_;
  const CRuntimeClass* document_class_;
  const CRuntimeClass* frame_class_;
  const CRuntimeClass* view_class_;
  const CRuntimeClass* in_place_frame_class_ = nullptr;
  std::optional<CLSID> served_class_;
  std::vector<CDocument*> documents_;
};

// A template with at most one document, which is used again for the next file.
class CSingleDocTemplate : public CDocTemplate {
 public:
  using CDocTemplate::CDocTemplate;

  CDocument* OpenDocumentFile(const std::string& path, bool make_visible = true) override;
};
