#pragma once

#include <string>
#include <vector>

#include "framework/commands/command_target.h"

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;

// Data that is shown in views and kept in a file. A document owns itself: it goes when it is closed, and it is closed
// when its last view goes. An empty path means none.
class CDocument : public CCmdTarget {
 public:
  CDocument() = default;
  ~CDocument() override;

  const std::string& GetTitle() const { return title_; }
  virtual void SetTitle(const std::string& title);
  const std::string& GetPathName() const { return path_; }
  virtual void SetPathName(const std::string& path, bool add_to_recent_files = true);  // Sets the title too.
  CDocTemplate* GetDocTemplate() const { return template_; }

  virtual bool IsModified() { return modified_; }
  virtual void SetModifiedFlag(bool modified = true) { modified_ = modified; }

  bool IsEmbedded() const { return embedded_; }
  void SetEmbedded(bool embedded) { embedded_ = embedded; }

  // While off, the document outlives its last view and its own closing.
  bool auto_delete() const { return auto_delete_; }
  void SetAutoDelete(bool auto_delete) { auto_delete_ = auto_delete; }

  const std::vector<CView*>& views() const { return views_; }
  CView* GetFirstView() const { return views_.empty() ? nullptr : views_.front(); }
  CFrameWnd* GetFirstFrame() const;  // That of the first view; null when there is none.
  void AddView(CView& view);
  void RemoveView(CView& view);
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hint_object = nullptr);  // All but the sender.

  virtual void Serialize(CArchive&) {}
  virtual void DeleteContents() {}
  virtual bool OnNewDocument();
  virtual bool OnOpenDocument(const std::string& path) = 0;
  virtual bool OnSaveDocument(const std::string& path) = 0;
  virtual void OnCloseDocument();  // Destroys the frames, and then the document.
  virtual void OnIdle() {}

  // Asks whether to save changes; false when the user wants the document to stay.
  virtual bool SaveModified();
  virtual bool CanCloseFrame(CFrameWnd& frame);

  // Saves under `path`, or under a name that the user chooses. With `replace` that becomes the document's path.
  virtual bool DoSave(const std::string& path, bool replace = true);
  bool DoFileSave();

  // Shows why opening or saving failed; `general_message` when the exception is not about the file itself.
  virtual void ReportSaveLoadException(const std::string& path, const std::exception& exception, UINT general_message);

  bool OnCmdMsg(const Command& command) override;  // Then the template.

 protected:
  const MessageMap& GetMessageMap() const override;
  virtual void OnChangedViewList();

  // Sets the path and nothing else.
  void AssignPathName(std::string path) { path_ = std::move(path); }

  // The name to offer in a save dialog: the path, else a file name made from the title.
  std::string ProposeFileName() const;

  void OnFileClose();
  void OnFileSave() { DoFileSave(); }
  void OnFileSaveAs() { DoSave({}); }

 private:
  friend class CDocTemplate;

  void UpdateFrameTitles();

  std::string title_;
  std::string path_;
  CDocTemplate* template_ = nullptr;
  std::vector<CView*> views_;
  bool modified_ = false;
  bool embedded_ = false;
  bool auto_delete_ = true;
};
