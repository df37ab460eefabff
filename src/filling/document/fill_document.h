#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/document/form_document.h"

class DATABASECONTROL;
class DRAWCONTEXT;
class FFILLVIEW;
class VLMessage;
struct Recipient;
enum class ModifiedFlags;
enum class SendResult;

// Whether the user has chosen to send the form, with a command, or must still see what goes out, and to whom, and send
// it: a page chooses the form that it shows, and with it whom the form's buttons would send the user's entries to.
enum class SendConsent { Given, Asked };

// How values that are read enter the form. `Entered` ones count as the user's input: they are marked as changed, taken
// for up to date and redrawn. `Restored` ones are just put back.
enum class ValueOrigin { Restored, Entered };

// A form that is open for filling in, together with the user's values. It shows either a form file or a data file that
// names its form; either way only the values are ever saved, and only they can make it modified.
//
// Wherever a path is optional, an empty one means none.
class FILLDOCUMENT : public FDOCUMENT {
 public:
  FILLDOCUMENT();
  ~FILLDOCUMENT() override;

  // Whether the path is a data file's, which belongs to the form at `GetFormName`.
  bool IsDataFile() const { return is_data_file_; }
  const std::string& GetFormName() const { return form_name_; }
  void ForgetDataFile();  // The path is the form's again.
  // `lead` is the title that the frame would choose by itself.
  std::string GetFrameTitle(const std::string& lead);

  // The document's life.

  bool OnOpenDocument(const std::string& path) override;
  void Serialize(CArchive& archive) override;  // A saved form carries the values.
  bool IsModified() override;
  bool SaveModified() override;
  void OnCloseDocument() override;
  void OnIdle() override;
  bool OnCmdMsg(const Command& command) override;  // The record controller is asked first.
  virtual bool RegisterLinkName(const std::string& path);

  // Filling.

  // Both recalculate and make the first field current, unless a field is current already. After `RestartFilling` the
  // values count as saved; `ResumeFilling` is for whatever was cancelled or has failed, and leaves them modified.
  void RestartFilling();
  void ResumeFilling();
  void ResetFieldsToDefaults(bool take_number) override;
  void LockAllFields(bool locked);
  void MarkAllFieldsModified();
  // Brings that view, or the first, to the front unless one of ours is active.
  void ActivateView(CView* view = nullptr);
  // The active view, or else the first; null when it is no fill view.
  FFILLVIEW* GetFormView() const;

  // Between these calls, which nest, fields are redrawn through one drawing context, and what they invalidate is passed
  // to the window in one call at the end.
  void BeginBulkRedraw();
  void EndBulkRedraw();
  DRAWCONTEXT* GetBulkRedrawContext() const { return bulk_redraw_context_.get(); }

  // The record controller, which exists once the form is open.

  DATABASECONTROL* GetRecordController() const { return record_controller_.get(); }
  bool InDatabaseMode() const;
  bool GetDatabaseModeFlag() const;  // There is no record to fill.
  int GetDatabaseLinkKind() const;
  bool HasNoDatabaseAccess() const;
  bool IsDatabaseBusy() const;  // The controller has set the form up already.
  std::string GetDatabaseTitle() const;
  void ClearFieldColumnTypes();

  // The values in files.

  // Writes a flat file, all or nothing, and reports a failure. Only after a success do the values count as saved.
  bool ExportContents(const std::string& path, const std::string& form_name = {});
  bool ReadContentsFile(ValueOrigin origin, const std::string& path);
  // These two use the values kept with the form when there is no path. Saving takes in what is being typed first.
  bool SaveFieldValues(const std::string& path = {});
  bool ImportContents(ValueOrigin origin, const std::string& path = {});
  // Whether the form holds values to import without a path, and whether the last that were saved there go with it.
  bool HasSavedValues();
  bool AreSavedValuesTemporary() const { return saved_values_are_temporary_; }
  // Reads a file as the user's input and brings the formulas up to date.
  bool ImportAndRecalculate(const std::string& path);
  static std::string GetFormNameOfDataFile(const std::string& path);  // Empty when the file names no form.

  // The commands Save Data and Save Data As. True when the values were saved.
  bool OnFileSave();
  bool OnFileSaveAs();

  // The number that a new record takes from the form's auto-increment counter.

  std::optional<uint32_t> TakeAutoIncrementNumber(bool take = true);
  bool ReleaseAutoIncNumber();                      // Gives it back, unless somebody has taken a later one.
  void MarkNumberUsed() { taken_number_.reset(); }  // It has left the house, so it is never given back.

  // Mail and fax.

  // Without a name and an address it finds the recipient itself.
  SendResult SendForm(bool other_route, bool fax, const std::string& name, const std::string& address,
                      SendConsent consent);
  // Mail carries the values in a data file; a fax carries the form with them.
  bool AttachToMailMessage(bool fax);
  std::string GetMailSubjectPrefix() const;
  std::string GetMailFileName() const;
  VLMessage& GetMailMessage();

  // Embedded in a container.

  void OnOpenEmbedding(IStorage& storage) override;
  void OnSaveEmbedding(IStorage& storage) override;
  bool OnUpdateDocument() override;
  bool SaveForLink(const std::string& path, bool as_copy) override;  // A data file is saved as one.
  void OnShowDocument(bool show) override;
  COleIPFrameWnd* CreateInPlaceFrame(HWND parent) override;
  void OnFrameWindowActivate(bool activate) override;
  void OnDeactivate() override;

 protected:
  // Opens a temporary copy of the form file, so that the file itself stays free for others.
  bool OpenFormCopy(const std::string& form_path);
  void DeleteFormCopy();
  // Opens a file that is not ours to write the user's entries into.
  bool OpenFormDirectly(const std::string& form_path);
  bool CreateRecordController(bool stand_alone);
  // Runs `save` once the current field has been left and all are valid, and then goes on with the filling.
  bool SaveBetweenFields(const std::function<bool()>& save);
  void OnUpdateSaveData(CCmdUI& command);

  void LoadEmbeddedFonts() override;
  const MessageMap& GetMessageMap() const override;

 private:
  bool OpenFormOrDataFile(const std::string& path);
  bool LoadDataFileHeader(const std::string& path);
  bool AskForOtherForm();
  void LoadDataFileValues(const std::string& path);
  ComPtr<IStorage> OpenFormFileStorage();
  void AfterCounterWritten(ComPtr<IStorage> storage);
  void StartFilling(ModifiedFlags modified_flags);

  void TakeInTypedValue();
  void WriteFieldValues(CArchive& archive, const std::string& form_name);
  Bytes EncodeFieldValues(const std::string& form_name = {});
  bool WriteDataStream(ByteSpan values);
  // Writes a flat file and reports a failure, but leaves the values and the number as they were: for a copy.
  bool WriteContentsFile(const std::string& path, const std::string& form_name);
  void OnValuesSaved(bool kept);  // Only values that are kept count as saved.
  void MarkValuesSaved();

  bool ReadDataStream(ValueOrigin origin);
  bool ReadFieldValues(CFileBase& file, ValueOrigin origin);
  bool ReadEntriesById(CArchive& archive, ValueOrigin origin);
  bool ReadEntriesByName(CArchive& archive, ValueOrigin origin);
  bool ReadFieldValue(CArchive& archive, FFIELD& field, ValueOrigin origin);
  bool ReadExtraField(CArchive& archive, const std::string& name);

  bool SaveDataUnderChosenName(const std::string& proposal);
  bool DoSaveData(const std::string& path);
  void OnFileExport();

  SendResult SendTo(Recipient& recipient, bool other_route, bool fax, SendConsent consent);
  bool AttachFormForFax();
  std::string GetAttachmentTitle() const;
  // Adds a file to the mail message. A temporary one is ours to delete once it has been sent.
  void AttachFile(const std::string& path, const std::string& title, bool temporary);
  void OnFileSendMail();
  void OnFileFax();
  void OnUpdateFileSendMail(CCmdUI& command);
  void OnUpdateFileFax(CCmdUI& command);
  void OnImportMailMessage();
  bool ImportAttachment(const std::string& path);
  void OnSummaryInfo();
  void OnUpdateSendData(CCmdUI& command);
  void OnUpdateFax(CCmdUI& command);
  void OnUpdateImportMailMessage(CCmdUI& command);
  void OnUpdateAttachments(CCmdUI& command);

  bool is_data_file_ = false;
  bool opened_directly_ = false;
  bool close_confirmed_ = false;  // The user has been asked already.
  std::string form_name_;
  std::string form_copy_path_;
  std::string link_name_;
  std::optional<uint32_t> taken_number_;
  std::optional<Bytes> values_in_memory_;  // The "DataStream" of a form that was opened directly.
  bool saved_values_are_temporary_ = false;
  // Values that were read although the form has no field for them. They are written back with the others.
  std::vector<std::unique_ptr<FFIELD>> extra_fields_;
  std::unique_ptr<DRAWCONTEXT> bulk_redraw_context_;
  Watched<CWnd> bulk_redraw_view_;
  int bulk_redraw_depth_ = 0;
  std::unique_ptr<DATABASECONTROL> record_controller_;
  std::unique_ptr<VLMessage> mail_message_;
  std::string attachment_path_;
  bool attachment_is_temporary_ = false;
};

// Has the document's fields redrawn through one drawing context until the end of the scope.
class BulkRedrawScope {
 public:
  explicit BulkRedrawScope(FILLDOCUMENT& document) : document_(document) { document_.BeginBulkRedraw(); }
  ~BulkRedrawScope() { document_.EndBulkRedraw(); }
  BulkRedrawScope(const BulkRedrawScope&) = delete;
  BulkRedrawScope& operator=(const BulkRedrawScope&) = delete;

 private:
  FILLDOCUMENT& document_;
};
