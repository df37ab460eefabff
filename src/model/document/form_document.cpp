// The form document's fields, views, title and commands. Loading and saving are in form_document_storage.cpp.

#include "model/document/form_document.h"

#include <algorithm>
#include <new>

#include "fielddata/types/check_type.h"
#include "fielddata/types/numbers/number_type.h"
#include "framework/commands/command_ui.h"
#include "framework/documents/application.h"
#include "framework/ole/server/ole_in_place_frame.h"
#include "framework/windows/message_box.h"
#include "model/document/file/summary_library.h"
#include "model/document/filling_order.h"
#include "model/document/scripting_hooks.h"
#include "model/document/server_item.h"
#include "model/objects/core/object_list.h"
#include "model/objects/core/object_view.h"
#include "model/objects/field/field.h"
#include "model/objects/field/field_filler.h"
#include "model/pages/layout.h"
#include "model/pages/page_list.h"
#include "model/system/application_services.h"
#include "model/system/command_line.h"
#include "resources/command_ids.h"
#include "resources/document_ids.h"
#include "resources/framework_ids.h"

namespace {

constexpr char kModifiedMark = '*';
constexpr CSize kEmbeddedPageSize(6 * kTwipsPerInch, 2 * kTwipsPerInch);

constexpr UINT kDialogHelp = 2;
constexpr UINT kConvertHelpTopic = 313;
constexpr UINT kEditLinksHelpTopic = 314;

// Unset until the first get or set, then null or a document. A null that was set counts as a
// choice, so a later `initial` does not replace it.
std::optional<Watched<FDOCUMENT>> current_document;

// The result of `starts_with`, 0 or 1, is the position to copy from: "*Invoice" gives "Invoice",
// while "Invoice" and an empty title come back as they are.
std::string WithoutModifiedMark(const std::string& title) { return title.substr(title.starts_with(kModifiedMark)); }

// Called before the base command, since the help topic has to be in place by the time the dialog
// opens.
void AnnounceDialog(UINT help_topic) {
  if (ApplicationServices* application = GetApplicationServices()) application->SetHelpContext(help_topic, kDialogHelp);
}

}  // namespace

FDOCUMENT::FDOCUMENT() : model_(std::make_unique<FORMMODEL>()) {
  [[maybe_unused]] static const UINT clipboard_format = RegisterClipboardFormat("Sheaf95");
  // Until `Init` has run the model has no content, and its getters would dereference null.
  model_->Init({
      .value_changed = [this](FFIELD& field) { OnFieldValueChanged(field); },
      .modified = [this](bool modified) { SetModifiedAndUpdate(modified); },
      .before_serialize = [this](CArchive& archive) { BeforeSerialize(archive); },
      .after_serialize = [this](CArchive& archive) { AfterSerialize(archive); },
  });
}

FDOCUMENT::~FDOCUMENT() = default;

const MessageMap& FDOCUMENT::GetMessageMap() const {
  static const MessageMap map = COleServerDoc::GetMessageMap().With({
      on::Update(ID_SUMMARY_INFO, &FDOCUMENT::OnUpdateSummaryInfo),
      on::Command(ID_HELP_INDEX, &FDOCUMENT::OnHelpCommand),
      on::Command(ID_HELP_USING, &FDOCUMENT::OnHelpCommand),
      on::Command(ID_HELP, &FDOCUMENT::OnHelpCommand),
      on::Update(ID_EDIT_PASTE, &FDOCUMENT::OnUpdatePasteMenu),
      on::Update(ID_EDIT_PASTE_LINK, &FDOCUMENT::OnUpdatePasteLinkMenu),
      on::Command(ID_OLE_EDIT_LINKS, &FDOCUMENT::OnEditLinks),
      on::Command(ID_OLE_EDIT_CONVERT, &FDOCUMENT::OnEditConvert),
      on::Update(ID_OLE_VERB_FIRST, &FDOCUMENT::OnUpdateObjectVerbMenu),
      on::Command(ID_FILE_SAVE_COPY_AS, &FDOCUMENT::OnFileSaveCopyAs),
  });
  return map;
}

int FDOCUMENT::GetPageCount() const { return model_->GetPages().GetCount(); }

int FDOCUMENT::GetFillOrderCount() const { return model_->GetFillOrder().GetCount(); }

uint16_t FDOCUMENT::GetFillOrderFieldId(int index) const {
  const FFIELD* field = model_->GetFillOrder().GetAt(index);
  return field ? field->GetFieldId() : FFIELD::kNoId;
}

FORMOBJ* FDOCUMENT::FindObjectLike(const FORMOBJ& object, std::optional<std::string_view> name) const {
  return model_->GetObjects().FindObject(object.GetType(), name.value_or(object.GetName()));
}

bool FDOCUMENT::DdeRefusesClose(const std::string& topic) const {
  ApplicationServices* application = GetApplicationServices();
  // The application is asked even while `closing_for_dde_` is set, and is told so; the flag then
  // overrules a refusal. Testing the flag first would leave out that call.
  return application && application->DdeRefusesClose(topic, closing_for_dde_) && !closing_for_dde_;
}

void FDOCUMENT::OnCloseDocument() {
  if (DdeRefusesClose(remembered_path_)) return;
  SDKEnhDebugForm(remembered_path_.c_str());
  COleServerDoc::OnCloseDocument();
}

// Takes the mark from the modified flag and not from the text passed in, so a title read back from
// `GetTitle` gathers no second mark: while modified, both "Invoice" and "*Invoice" become
// "*Invoice". With the tutorial option the title stays blank.
void FDOCUMENT::SetTitle(const std::string& title) {
  if (const ApplicationServices* application = GetApplicationServices();
      application && application->options().tutorial) {
    COleServerDoc::SetTitle({});
  } else {
    COleServerDoc::SetTitle(IsModified() ? kModifiedMark + WithoutModifiedMark(title) : WithoutModifiedMark(title));
  }
}

std::string FDOCUMENT::GetPlainTitle() const { return WithoutModifiedMark(GetTitle()); }

// Goes straight to the base class, because `SetTitle` here would put the mark back while the
// modified flag is still set.
void FDOCUMENT::ClearTitleModifiedMark() { COleServerDoc::SetTitle(GetPlainTitle()); }

// The flag must be set first, since `SetTitle` reads it to decide on the mark. While the document
// is active in place its title is left alone, but the items are updated in either case.
void FDOCUMENT::SetModifiedAndUpdate(bool modified) {
  SetModifiedFlag(modified);
  if (!IsInPlaceActive()) SetTitle(GetTitle());
  UpdateAllItems();
}

// The main window's active view can belong to another document, hence the check. In that case, and
// while this one is active in place, the first view stands in.
CView* FDOCUMENT::GetActiveOrFirstView() const {
  const auto* frame = IsInPlaceActive() ? nullptr : dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  CView* active = frame ? frame->GetActiveView() : nullptr;
  return active && active->GetDocument() == this ? active : GetFirstView();
}

ObjectView* FDOCUMENT::FindObjectView(const CView* view) const {
  const auto found = std::ranges::find(object_views_, view);
  return found != object_views_.end() ? *found : nullptr;
}

FieldFiller* FDOCUMENT::GetFieldFiller() const {
  ObjectView* view = FindObjectView(GetActiveOrFirstView());
  return view ? view->GetFieldFiller() : nullptr;
}

HWND FDOCUMENT::GetContainerFrame() const {
  if (IsInPlaceActive()) return GetContainerWindow();
  const CWnd* main_window = AfxGetMainWnd();
  return main_window ? main_window->hwnd() : nullptr;
}

CWnd* FDOCUMENT::GetOwnerFrame() const { return IsInPlaceActive() ? GetInPlaceFrame() : AfxGetMainWnd(); }

void FDOCUMENT::SetViewLayouts(FLAYOUT* layout) const {
  for (ObjectView* view : object_views_) view->SetLayout(layout);
}

// Unchecks the rest of a checked box's group even when there is no object view to repaint.
// `UpdateAllViews` skips the view it is given as the sender, so that one is repainted through
// `InvalidateValue`.
void FDOCUMENT::OnFieldValueChanged(FFIELD& field) {
  ObjectView* view = FindObjectView(GetActiveOrFirstView());
  const auto* check_box = dynamic_cast<const CHECK_DATATYPE*>(field.GetDataType());
  if (check_box && check_box->IsChecked()) field.UncheckGroupSiblings(view, false);
  if (!view) return;
  field.InvalidateValue(view);
  UpdateAllViews(view, 0, &field);
}

// Without a filler view there is no entry to finish, so the answer is yes, with nothing validated
// and `interrupted` untouched. Otherwise `interrupted` is filled before leaving, so it names the
// field even when leaving is refused.
bool FDOCUMENT::ConfirmLeaveField(LeaveMode mode, InterruptedField* interrupted) {
  FieldFiller* view = GetFieldFiller();
  if (!view) return true;
  if (interrupted) *interrupted = {view->GetCurrentField(), view};
  // Tested after the field has been left, because the document may be gone by then and
  // `ValidateFields` would use its members.
  const Watched<FDOCUMENT> self(this);
  if (!view->LeaveCurrentField(mode) || !self) return false;
  return mode == LeaveMode::Abandon || ValidateFields(true, true);
}

bool FDOCUMENT::ValidateFields(bool show_message, bool make_current) {
  FieldFiller* view = GetFieldFiller();
  const FILLORDER& order = model_->GetFillOrder();
  // Stops at the first field that fails, so the ones after it are not validated. Unbound places
  // count as valid, and so does an empty order.
  return std::all_of(order.begin(), order.end(),
                     [&](FFIELD* field) { return !field || field->Validate(view, show_message, make_current); });
}

// Running out of memory ends the loop with a message: the fields before that point have been
// reset, the later ones are not reached. A field with several places in the order is reset once
// for each.
void FDOCUMENT::ResetFieldsToDefaults(bool /*take_number*/) {
  try {
    for (FFIELD* field : model_->GetFillOrder()) {
      if (field) field->ResetToDefault();
    }
  } catch (const std::bad_alloc&) {
    ShowMessage(IDS_DEFAULTS_OUT_OF_MEMORY);
  }
}

bool FDOCUMENT::HasAutoIncrementField() const {
  // Walks the object list and not the filling order, so a field without a place in the order
  // counts too.
  for (const FORMOBJ& object : model_->GetObjects().Tree()) {
    const auto* field = dynamic_cast<const FFIELD*>(&object);
    const auto* number = field ? dynamic_cast<const NUMBERDATATYPE*>(field->GetDataType()) : nullptr;
    if (number && number->IsAutoIncrement()) return true;
  }
  return false;
}

void FDOCUMENT::OnNewEmbedding(IStorage& storage) {
  COleServerDoc::OnNewEmbedding(storage);
  // Six by two inches are 8640 by 2880 twips. The model caches the page size, so it has to be
  // forgotten once the paper changes, or the old size would still be answered.
  model_->GetLayouts().GetHead().SetPaper(kEmbeddedPageSize, 0);
  model_->ForgetPageSize();
}

bool FDOCUMENT::OnUpdateDocument() {
  // Read before the base call, which may clear the flag.
  const bool was_modified = IsModified();
  const bool updated = COleServerDoc::OnUpdateDocument();
  if (was_modified) UpdateAllItems();
  return updated;
}

void FDOCUMENT::OnSetHostNames(const std::string& host, const std::string& object) {
  model_->SetHostName(host);
  COleServerDoc::OnSetHostNames(host, object);
}

std::unique_ptr<COleServerItem> FDOCUMENT::OnGetEmbeddedItem() { return std::make_unique<SERVERITEM>(*this); }

COleIPFrameWnd* FDOCUMENT::CreateInPlaceFrame(HWND parent) {
  COleIPFrameWnd* frame = COleServerDoc::CreateInPlaceFrame(parent);
  if (frame) {
    for (const CView* view : views()) view->SendMessage(WM_INITIALUPDATE);
  }
  return frame;
}

// The items are updated on both sides of the base call, before the deactivation and again after
// it.
void FDOCUMENT::OnDeactivate() {
  UpdateAllItems();
  COleServerDoc::OnDeactivate();
  UpdateAllItems();
}

void FDOCUMENT::OnUpdateSummaryInfo(CCmdUI& command) {
  if (!GetSummaryInfoLibrary()) RemoveCmdUIMenuItem(command);
}

// Serves three commands and tells them apart by id. It does nothing while the current field's own
// help is shown.
void FDOCUMENT::OnHelpCommand(UINT id) {
  const FieldFiller* view = GetFieldFiller();
  const FFIELD* field = view ? view->GetCurrentField() : nullptr;
  CWinApp* application = AfxGetApp();
  if (!application || (field && field->IsHelpShown())) return;
  if (id == ID_HELP_INDEX) return application->OnHelpIndex();
  if (id == ID_HELP_USING) return application->OnHelpUsing();
  application->OnHelp();
}

void FDOCUMENT::OnEditLinks() {
  AnnounceDialog(kEditLinksHelpTopic);
  COleServerDoc::OnEditLinks();
}

void FDOCUMENT::OnEditConvert() {
  AnnounceDialog(kConvertHelpTopic);
  COleServerDoc::OnEditConvert();
}

FDOCUMENT* FindDocumentOfModel(const FORMMODEL& model) {
  if (!AfxGetApp()) return nullptr;
  for (const auto& document_template : AfxGetApp()->templates()) {
    for (CDocument* document : document_template->documents()) {
      auto* form = dynamic_cast<FDOCUMENT*>(document);
      if (form && &form->GetFormModel() == &model) return form;
    }
  }
  return nullptr;
}

FDOCUMENT* GetCurrentDocument(FDOCUMENT* initial) {
  if (!current_document) current_document = initial;
  return *current_document;
}

FDOCUMENT* SetCurrentDocument(FDOCUMENT* document) {
  return std::exchange(current_document, document).value_or(nullptr);
}
