/*
 * Keeps what a form holds in one replaceable `Content` object and answers questions about its
 * fields, layouts, page size and summary information. `Init` stores the callbacks and builds the
 * first content, so it has to run before any getter. Fields are looked up either through the
 * filling order or by walking the object lists, and lookups by id can fall back on the special
 * fields. The filling order holds plain pointers into those lists, so code that deletes or
 * replaces special fields must end with `BindFields`.
 */
#include "model/document/form_model.h"

#include <map>
#include <vector>

#include "framework/base/text.h"
#include "model/document/file/link_list.h"
#include "model/document/file/summary_library.h"
#include "model/document/form_content.h"
#include "model/objects/tables/cell.h"
#include "model/objects/tables/table.h"
#include "resources/document_ids.h"

namespace {

struct SpecialField {
  UINT name_id;
  uint16_t field_id;
};

// The ids run down from just below 0xFFFF, the value that stands for no field.
constexpr SpecialField kSpecialFields[] = {
    {IDS_FIELD_FAX_NAME, 0xFFFE},
    {IDS_FIELD_FAX_NUMBER, 0xFFFD},
    {IDS_FIELD_MAIL_NAME, 0xFFFC},
    {IDS_FIELD_MAIL_ADDRESS, 0xFFFB},
};

// The first field or table cell, at any depth, that `matches` accepts.
template <class Predicate>
FFIELD* FindField(const FOBJLIST& list, Predicate matches) {
  for (FORMOBJ& object : list.Tree()) {
    if (object.GetType() == ObjectType::Field) {
      if (auto& field = static_cast<FFIELD&>(object); matches(field)) return &field;
    } else if (object.GetType() == ObjectType::Table) {
      // Objects other than fields and tables are passed over, so cells are reached only through
      // their table.
      for (const auto& cell : static_cast<FTABLE&>(object).cells()) {
        if (matches(*cell)) return cell.get();
      }
    }
  }
  return nullptr;
}

FFIELD* FindFieldWithId(const FOBJLIST& list, uint16_t id) {
  return FindField(list, [id](const FFIELD& field) { return field.GetFieldId() == id; });
}

}  // namespace

FORMMODEL::FORMMODEL() : links_(std::make_unique<DBLINKLIST>()) {}

FORMMODEL::~FORMMODEL() { DestroySummaryInfo(); }

bool FORMMODEL::Init(Callbacks callbacks) {
  callbacks_ = std::move(callbacks);
  ResetContent();
  return IsValid();
}

// References handed out by the getters before this call dangle after it. The special fields are
// made through those getters, so the new content must be in place first.
void FORMMODEL::ResetContent() {
  DestroySummaryInfo();
  content_ = std::make_unique<Content>(*this);
  ResetSpecialFields();
  content_->pages.SetLayoutOfPage(1, 1);
}

FOBJLIST& FORMMODEL::GetObjects() const { return content_->objects; }
FOBJLIST& FORMMODEL::GetStyleObjects() const { return content_->style_objects; }
FOBJLIST& FORMMODEL::GetSpecialFields() const { return content_->special_fields; }
FPAGELIST& FORMMODEL::GetPages() const { return content_->pages; }
FLAYLIST& FORMMODEL::GetLayouts() const { return content_->layouts; }
FILLORDER& FORMMODEL::GetFillOrder() const { return content_->fill_order; }
CCINTERFACE& FORMMODEL::GetFormulas() const { return content_->formulas; }
IMAGELIST& FORMMODEL::GetImages() const { return content_->images; }
ENCRYPTLIST& FORMMODEL::GetEncryptList() const { return content_->encrypt_list; }
BLOBSET& FORMMODEL::GetBlobs() const { return content_->blobs; }
PrintJob& FORMMODEL::GetPrintJob() { return content_->print_job; }
const std::string& FORMMODEL::GetTipText() const { return content_->tip_text; }
void FORMMODEL::SetTipText(std::string text) { content_->tip_text = std::move(text); }
// The counter starts at 0, so the first number of a new form is 1.
uint16_t FORMMODEL::TakeOleObjectNumber() { return ++content_->last_ole_object_number; }

void FORMMODEL::NotifyModified(bool modified) const {
  if (callbacks_.modified) callbacks_.modified(modified);
}

FLAYOUT* FORMMODEL::GetLayoutOfPage(int page) const {
  // Page 1 is looked up even when the form has no pages yet; with a count of 0, page 2 gives null.
  return page > GetPages().GetCount() && page > 1 ? nullptr : GetLayouts().GetAt(GetPages().GetLayoutOfPage(page));
}

CSize FORMMODEL::GetPageSizeTwips() {
  if (content_->page_size == CSize()) content_->page_size = GetLayouts().GetHead().GetSize();
  return content_->page_size;
}

CSize FORMMODEL::GetPageSizeHimetric() {
  const CSize twips = GetPageSizeTwips();
  // A page 8640 twips wide is 6 inches, which gives 15240 hundredths of a millimetre.
  return {MulDiv(twips.cx, kHimetricPerInch, kTwipsPerInch), MulDiv(twips.cy, kHimetricPerInch, kTwipsPerInch)};
}

void FORMMODEL::ForgetPageSize() { content_->page_size = {}; }

void* FORMMODEL::GetSummaryInfo(IStorage* storage) {
  const CSummaryInfoLibrary* library = GetSummaryInfoLibrary();
  // The storage is read only when the information is first created; later calls answer the same
  // pointer and ignore their argument. Without the library the answer is null.
  if (library && !summary_info_) {
    summary_info_ = library->CreateInfo();
    if (summary_info_) library->ReadInfo(storage, summary_info_);
  }
  return summary_info_;
}

void FORMMODEL::DestroySummaryInfo() {
  const CSummaryInfoLibrary* library = GetSummaryInfoLibrary();
  if (library && summary_info_) library->DestroyInfo(summary_info_);
  summary_info_ = nullptr;
}

FFIELD* FORMMODEL::FindFieldById(uint16_t id) const {
  // An empty filling order hides the special fields too: 0xFFFE then gives null here, while
  // `FindFieldInLists` can still find it.
  if (id == FFIELD::kNoId || GetFillOrder().GetCount() == 0) return nullptr;
  FFIELD* field = GetFillOrder().FindById(id);
  return field ? field : FindSpecialFieldById(id);
}

FFIELD* FORMMODEL::FindFieldInLists(uint16_t id) const {
  FFIELD* field = FindFieldWithId(GetObjects(), id);
  return field ? field : FindSpecialFieldById(id);
}

FFIELD* FORMMODEL::FindSpecialFieldById(uint16_t id) const { return FindFieldWithId(GetSpecialFields(), id); }

FFIELD* FORMMODEL::FindFieldByNameId(UINT name_id) const {
  return static_cast<FFIELD*>(GetSpecialFields().FindObject(ObjectType::Field, LoadText(name_id)));
}

FFIELD* FORMMODEL::FindFillOrderFieldByName(std::string_view name) const {
  // Each call resumes after the last match, so fields that share a name are found in turn: in the
  // order A, B, A, asking twice for A gives the first and then the third.
  return GetFillOrder().FindByName(name, true);
}

FORMOBJ* FORMMODEL::FindStyleObject(ObjectType type, std::string_view name) const {
  return GetStyleObjects().FindObject(type, name);
}

void FORMMODEL::ForEachField(const std::function<void(FFIELD&)>& visit) const {
  for (const FOBJLIST* list : {&GetObjects(), &GetSpecialFields()}) {
    // The predicate never accepts, so the search runs through every field. The form's own objects
    // come first, which lets `BindFields` prefer them when a special field has the same id.
    FindField(*list, [&](FFIELD& field) {
      visit(field);
      return false;
    });
  }
}

void FORMMODEL::ResetSpecialFields() {
  GetSpecialFields().DeleteAll();
  for (const auto& [name_id, field_id] : kSpecialFields) {
    GetSpecialFields().Append(FFIELD::CreateNamed(name_id, field_id));
  }
  // The filling order may still point at the deleted fields until this call.
  GetFillOrder().BindFields();
}

void FORMMODEL::MergeFieldList(FOBJLIST& list) {
  // Names and ids are unique among the special fields, and a file may bring thousands.
  std::map<std::string, FFIELD*> by_name;
  std::map<uint16_t, FFIELD*> by_id;
  const auto enter = [&](FORMOBJ& object) {
    auto& field = static_cast<FFIELD&>(object);
    by_name[field.GetName()] = by_id[field.GetFieldId()] = &field;
  };
  const auto drop = [&](FFIELD* field) {
    if (!field) return;
    // Both entries go before the field is deleted, so that the lookup by id cannot return a field
    // that the lookup by name has just dropped.
    by_name.erase(field->GetName());
    by_id.erase(field->GetFieldId());
    GetSpecialFields().Delete(*field);
  };

  for (FORMOBJ& field : GetSpecialFields()) enter(field);
  for (FORMOBJ* next = list.GetHead(); next;) {
    // The next object is fetched before this one is removed from the list. Objects that are not
    // fields stay behind in it.
    auto* field = dynamic_cast<FFIELD*>(std::exchange(next, next->GetNext()));
    if (!field) continue;
    // A newcomer replaces whatever shares its name or its id, which can be two fields: with A as 1
    // and B as 2 present, an incoming A as 2 drops both.
    drop(by_name[field->GetName()]);
    drop(by_id[field->GetFieldId()]);
    enter(GetSpecialFields().Append(list.Remove(*field)));
  }
  GetFillOrder().BindFields();
}

void FORMMODEL::FillObjectNameList(HWND list_box) const {
  for (FORMOBJ& field : GetSpecialFields()) {
    const LRESULT index = SendMessage(list_box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(field.GetName().c_str()));
    // The item data is a plain pointer, good only until the special fields are reset or merged. A
    // negative index means that the name was not added.
    if (index >= 0) SendMessage(list_box, LB_SETITEMDATA, index, reinterpret_cast<LPARAM>(&field));
  }
}
