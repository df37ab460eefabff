#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/documents/document.h"
#include "framework/io/storage.h"

class COleClientItem;

// A document kept in a compound file: `Serialize` reads and writes the stream "Contents", and the root storage stays
// open for whatever else the document keeps there. It can hold items of other applications.
//
// The root storage is transacted, so nothing reaches the file before somebody commits it, and a read-only file opens
// like any other.
class COleDocument : public CDocument {
 public:
  COleDocument();
  ~COleDocument() override;

  // Null until the document is made or opened. During a save to another storage it is that storage.
  IStorage* GetRootStorage() const { return root_storage_; }

  const std::vector<std::unique_ptr<COleClientItem>>& items() const { return items_; }
  COleClientItem& AddItem(std::unique_ptr<COleClientItem> item);
  void RemoveItem(const COleClientItem& item);

  void Serialize(CArchive& archive) override;  // The items.
  void DeleteContents() override;
  bool OnNewDocument() override;
  // An empty path stands for the root storage that the document already has.
  bool OnOpenDocument(const std::string& path) override;
  bool OnSaveDocument(const std::string& path) override;
  void OnCloseDocument() override;
  void ReportSaveLoadException(const std::string& path, const std::exception& exception, UINT general_message) override;

  // Saves under `path`, or under a name that the user chooses, and goes on working in the present file.
  bool SaveCopyAs(const std::string& path);
  // The same with no user to tell: it throws on failure.
  void WriteCopy(const std::string& path) { SaveToFile(path, true); }

 protected:
  // During a save to another storage, the one that the document works in; otherwise null.
  IStorage* GetSourceStorage() const { return source_storage_; }
  // True during a save after which the document goes on working in its present storage.
  bool IsSavingCopy() const { return saving_copy_; }

  // Has the document work in that storage from now on. Null lets go of the present one.
  void SetRootStorage(ComPtr<IStorage> storage);
  // What the document holds open inside its root storage must be opened again, or let go when there is no root.
  virtual void OnRootStorageChanged() {}

  // These throw on failure.
  void LoadFromStorage();
  using ContentsWriter = std::function<void(CArchive&)>;  // Takes the place of `Serialize`.
  void SaveToStorage(IStorage* storage, bool is_copy, const ContentsWriter& write = {});
  // After a commit into the file that the document works in: the system's storage commits in place and leaves in the
  // file what its earlier entries and streams held, so the file is put together again in memory, as a save under
  // another name is, and replaces itself; the root storage is then opened anew. A file that cannot be replaced, such as
  // one that somebody else has open, stays as it was committed. Nothing is done for a storage of memory or of a
  // container. Throws when the file cannot be opened again.
  void RewriteOwnFile();

  // Whether the root storage is that file's.
  bool IsOwnFile(const std::string& path) const;

  // A document holds one class of items; a file that names another is refused.
  virtual std::string_view GetItemClassName() const { return {}; }
  virtual std::unique_ptr<COleClientItem> CreateItem();

  const MessageMap& GetMessageMap() const override;
  void OnEditLinks();
  void OnEditConvert();
  void OnUpdatePasteMenu(CCmdUI& command);
  void OnUpdatePasteLinkMenu(CCmdUI& command);
  void OnUpdateObjectVerbMenu(CCmdUI& command);

 private:
  void LoadItems(CArchive& archive);
  void StoreItems(CArchive& archive);
  void OpenFile(const std::string& path);
  void SaveToFile(const std::string& path, bool is_copy);
  void WriteContents(const ContentsWriter& write);
  COleClientItem* GetActiveItem() const;
  void OnObjectVerb(UINT id);

  ComPtr<IStorage> root_storage_;
  ComPtr<IStorage> source_storage_;
  std::string storage_path_;  // Empty unless the root storage is a file's.
  std::vector<std::unique_ptr<COleClientItem>> items_;
  bool copy_requested_ = false;
  bool saving_copy_ = false;
};
