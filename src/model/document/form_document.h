#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fielddata/types/leave_mode.h"
#include "framework/ole/ole_server_doc.h"
#include "model/document/form_model.h"
#include "model/fonts/embedded_fonts.h"

class CView;
class CWnd;
class FCONTAINER;
class FieldFiller;
class ObjectView;

// The field that was current when an operation on the whole document began, and its view.
struct InterruptedField {
  FFIELD* field = nullptr;
  FieldFiller* view = nullptr;
};

// A form in its compound file. It owns the model, and turns the life of a document (opening, saving, closing, being
// embedded) into operations on the form. The filler's and the plug-in's documents build on it.
class FDOCUMENT : public COleServerDoc {
 public:
  FDOCUMENT();
  ~FDOCUMENT() override;

  FORMMODEL& GetFormModel() const { return *model_; }
  void* GetScriptHost() const { return nullptr; }  // There is no script layer to hear of events.
  FFIELD* FindFieldById(uint16_t id) const { return model_->FindFieldById(id); }
  FFIELD* FindFillOrderFieldByName(std::string_view name) const { return model_->FindFillOrderFieldByName(name); }
  int GetPageCount() const;
  int GetFillOrderCount() const;
  uint16_t GetFillOrderFieldId(int index) const;  // 0xFFFF for an empty place.
  // The object of the same type with that name, or with the same name as `object`.
  FORMOBJ* FindObjectLike(const FORMOBJ& object, std::optional<std::string_view> name = std::nullopt) const;
  FCONTAINER* FindOleItem(uint16_t number) const;

  // The document's life.

  void Serialize(CArchive& archive) override;
  void DeleteContents() override;
  bool OnOpenDocument(const std::string& path) override;
  bool OnSaveDocument(const std::string& path) override;
  void OnCloseDocument() override;
  bool SaveModified() override;
  bool DoSave(const std::string& path, bool replace = true) override;
  virtual bool DoSaveWithPrompt(const std::string& path, bool replace, UINT prompt_id, CDocTemplate* document_template);
  // Saves a copy in the temporary folder, to be found at `GetTempFilePath`.
  virtual bool SaveTempCopy();
  const std::string& GetTempFilePath() const { return temp_file_path_; }
  // The path of the last open or save.
  const std::string& GetRememberedPath() const { return remembered_path_; }

  // The title has a leading "*" exactly while the document is modified.
  void SetTitle(const std::string& title) override;
  void ClearTitleModifiedMark();
  void SetModifiedAndUpdate(bool modified);

  // Views and windows.

  // The active view, or else the first, as its fields see it; null when it fills no fields.
  FieldFiller* GetFieldFiller() const;
  // The views that show the form's objects hand themselves in when they join the document and when they leave it.
  void AddObjectView(ObjectView& view) { object_views_.push_back(&view); }
  void RemoveObjectView(ObjectView& view) { std::erase(object_views_, &view); }
  // The object view that the view is; null for one of another kind, such as a print preview.
  ObjectView* FindObjectView(const CView* view) const;
  virtual HWND GetContainerFrame() const;
  virtual CWnd* GetOwnerFrame() const;

  // Filling.

  // The current field must accept being left and, unless its entry is abandoned, all fields must be valid.
  bool ConfirmLeaveField(LeaveMode mode, InterruptedField* interrupted = nullptr);
  virtual bool ValidateFields(bool show_message, bool make_current);
  virtual void ResetFieldsToDefaults(bool take_number);
  virtual bool IsPlugInDocument() const { return false; }
  virtual void Submit(const std::string& /*address*/, bool /*binary*/) {}

  // The number that the next record of a form with an auto-increment field gets. It starts at 1.
  bool HasAutoIncrementField() const;
  static std::optional<uint32_t> ReadCounter(IStorage& storage);
  static bool WriteCounter(uint32_t value, IStorage& storage);

  // Embedded in a container.

  void OnNewEmbedding(IStorage& storage) override;
  bool OnUpdateDocument() override;
  void OnSetHostNames(const std::string& host, const std::string& object) override;
  COleIPFrameWnd* CreateInPlaceFrame(HWND parent) override;
  void OnDeactivate() override;

  // While this is set, a client of the DDE server cannot keep the document from closing.
  bool IsClosingForDde() const { return closing_for_dde_; }
  void SetClosingForDde(bool closing) { closing_for_dde_ = closing; }

 protected:
  // What a subclass may add to saving and loading.
  virtual bool CanSave() { return true; }
  virtual bool MaySave() { return true; }  // Asked once the user has chosen a name.
  virtual bool SkipsSavePrompt() { return false; }
  virtual void OnSaveFileChosen() {}
  virtual void SaveEmbeddedFonts() {}
  virtual void LoadEmbeddedFonts() {}
  CEmbeddedFontList& GetEmbeddedFonts() { return embedded_fonts_; }

  // Offers the closing to the clients of the DDE server, if there is one.
  bool DdeRefusesClose(const std::string& topic) const;

  // Reserved for the design tool's document.
  virtual bool SpareQueryA() { return false; }
  virtual bool SpareQueryB() { return false; }
  virtual void SpareHookA() {}
  virtual void SpareHookB() {}
  virtual uint32_t GetFillerWord() const { return 0; }

  std::unique_ptr<COleServerItem> OnGetEmbeddedItem() override;
  void OnRootStorageChanged() override;
  std::string_view GetItemClassName() const override { return "FCONTAINER"; }
  std::unique_ptr<COleClientItem> CreateItem() override;

  const MessageMap& GetMessageMap() const override;

  CView* GetActiveOrFirstView() const;
  std::string GetPlainTitle() const;     // Without the modified mark.
  std::string GetFileExtension() const;  // With its dot.

 private:
  void OnFieldValueChanged(FFIELD& field);
  void BeforeSerialize(CArchive& archive);
  void AfterSerialize(CArchive& archive);
  void ConnectOleObjects() const;
  void SetViewLayouts(FLAYOUT* layout) const;
  std::string ProposeSaveName(bool replace, UINT prompt_id, const CDocTemplate* document_template) const;

  void OnUpdateSummaryInfo(CCmdUI& command);
  void OnHelpCommand(UINT id);
  void OnEditLinks();
  void OnEditConvert();
  void OnFileSaveCopyAs();

  std::unique_ptr<FORMMODEL> model_;
  std::vector<ObjectView*> object_views_;  // Among the views, in the order in which they joined.
  CEmbeddedFontList embedded_fonts_;
  std::string remembered_path_;
  std::string temp_file_path_;
  bool closing_for_dde_ = false;
};

// How the current field is left before an operation on the whole document.
constexpr LeaveMode GetAppMode() { return LeaveMode::WithMessages; }

// Among the documents of the application's templates; null when none owns the model.
FDOCUMENT* FindDocumentOfModel(const FORMMODEL& model);

// The document that a script would act on. The first call of `GetCurrentDocument` chooses it, and
// `SetCurrentDocument` answers the previous one.
FDOCUMENT* GetCurrentDocument(FDOCUMENT* initial = nullptr);
FDOCUMENT* SetCurrentDocument(FDOCUMENT* document);
