// Reads the header and the body of a form file.

#include "framework/base/int_exception.h"
#include "framework/base/text.h"
#include "framework/windows/message_box.h"
#include "model/attributes/attribute_tables.h"
#include "model/document/file/form_file.h"
#include "model/document/file/link_list.h"
#include "model/document/form_content.h"
#include "model/fonts/typeface_table.h"
#include "resources/document_ids.h"

namespace {

// The format's name and version; the rest of the banner is for whoever types the file.
constexpr size_t kSignatureLength = 10;

// Only the first ten characters have to match. The length is taken as a signed 16-bit number, so a
// stored 0xFFFF becomes -1 and is refused, like 0, before any text is read.
bool CheckBanner(RECORDARCHIVE& records) {
  const int length = static_cast<int16_t>(records.ReadLength());
  return length > 0 &&
         records.ReadChars(length).starts_with(LoadText(IDS_FORM_FILE_BANNER).substr(0, kSignatureLength));
}

bool Refuse(UINT message_id) {
  ShowMessage(message_id);
  return false;
}

}  // namespace

// Holds what lives only while one body is read.
class FORMMODEL::BodyReader {
 public:
  // form_ is bound to the content that exists at this moment, so content_ must not be replaced
  // while the reader lives. Serialize resets the content beforehand.
  BodyReader(FORMMODEL& model, RECORDARCHIVE& records) : model_(model), form_(*model.content_), records_(records) {}

  void ReadSections() {
    // The tag's value alone tells a nested group from a plain record. Both methods return false
    // for a tag they do not know and leave it to ReadGroup.
    records_.ReadGroup([&](RecordTag tag) { return tag < kFirstRecordTag ? ReadSection(tag) : ReadRecord(tag); });
    // The stored special fields are merged only when the whole body has been read, because the
    // attribute section, which the writer places after them, still changes them in their own list.
    model_.MergeFieldList(stored_special_fields_);
  }

 private:
  bool ReadSection(RecordTag tag);
  bool ReadRecord(RecordTag tag);
  void ReadCompactAttributes();

  FORMMODEL& model_;
  Content& form_;
  RECORDARCHIVE& records_;
  TYPEFACETABLE typefaces_ = TYPEFACETABLE::Empty();  // What the file's typeface indices refer to.
  FOBJLIST stored_special_fields_;
};

bool FORMMODEL::BodyReader::ReadSection(RecordTag tag) {
  switch (tag) {
    case kTypefacesSection:
      // The object lists below are given this table as it stands when their section arrives, so
      // the typefaces have to come earlier in the file.
      typefaces_.Read(records_);
      break;
    case kOldTypefacesSection:
      typefaces_.ReadOld(records_);
      break;
    case kStyleObjectsSection:
      ReadObjectList(form_.style_objects, records_, typefaces_);
      break;
    case kObjectsSection:
      ReadObjectList(form_.objects, records_, typefaces_);
      break;
    case kSpecialFieldsSection:
      ReadObjectList(stored_special_fields_, records_, typefaces_);
      break;
    case kPagesSection:
      form_.pages.Read(records_);
      break;
    case kLayoutsSection:
      form_.layouts.Read(records_);
      break;
    case kFillOrderSection:
      form_.fill_order.Read(records_);
      break;
    case kFormulasSection:
      // Formulas are read straight from the archive and report failure by their result, which is
      // turned into the exception that other format errors raise.
      if (!form_.formulas.Load(records_.archive())) ThrowUnsupportedFormat();
      break;
    case kBareFormSection:
      ReadSection73(records_);
      break;
    case kPrintJobSection:
      model_.ReadPrintJob(records_);
      break;
    case kAttributeTablesSection:
      ReadCompactAttributes();
      break;
    case kEncryptListSection:
      form_.encrypt_list.Read(records_);
      break;
    case kBlobsSection:
      form_.blobs.Read(records_);
      break;
    case kDatabaseLinksSection:
      // The temporary list consumes the section, so that the archive stands at the next tag
      // afterwards, and is then discarded.
      DBLINKLIST().Read(records_);  // There is no database engine to use them.
      break;
    default:
      return false;
  }
  return true;
}

bool FORMMODEL::BodyReader::ReadRecord(RecordTag tag) {
  switch (tag) {
    case kMarkerRecord:
      records_.ReadLength();
      // The marker's value is not looked at; that the record is there is what counts.
      records_.Skip(1);
      model_.file_options_.marker_read = true;
      break;
    case kLastOleNumberRecord:
      model_.ReadRecord9B(records_);
      break;
    case kPageSizeRecord:
      model_.ReadPageSizeRecord(records_);
      break;
    case kFirstOptionsRecord:
      model_.ReadRecord9A(records_);
      break;
    case kSecondOptionsRecord:
      model_.ReadRecord9C(records_);
      break;
    case kTipTextRecord:
      model_.ReadTextRecordA0(records_);
      break;
    case kHostRecord:
      records_.ReadLength();
      // A 0 does not stop the reading. The rest of the body is still read, and Serialize turns the
      // form down afterwards.
      model_.host_allowed_ = records_.Read<uint8_t>() != 0;
      break;
    default:
      return false;
  }
  return true;
}

void FORMMODEL::BodyReader::ReadCompactAttributes() {
  const AttributeTablesScope attribute_tables;
  ReadAttributeTables(records_, typefaces_);
  // The indices are applied to the three lists as they are now, so objects read after this section
  // would not get their attributes.
  for (FOBJLIST* list : {&form_.style_objects, &form_.objects, &stored_special_fields_}) ApplyAttributeIndices(*list);
}

bool FORMMODEL::ReadHeader(RECORDARCHIVE& records) {
  if (records.ReadTag() != kBannerRecord || !CheckBanner(records)) return Refuse(IDS_NOT_A_FORM);

  records.ReadTag();
  records.ReadLength();
  // Only an exact match passes: kViewerVersion is 0, so a form that stores 1 is refused with a
  // message. A wrong tag after it raises an exception instead.
  if (records.Read<uint16_t>() != kViewerVersion) return Refuse(IDS_NEWER_VIEWER_NEEDED);

  if (records.ReadTag() != kBodyGroup) ThrowUnsupportedFormat();
  BodyReader(*this, records).ReadSections();
  return true;
}
