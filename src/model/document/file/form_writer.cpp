// Writes the header and the body of a form file.

#include "framework/base/int_exception.h"
#include "framework/base/text.h"
#include "framework/windows/message_box.h"
#include "model/attributes/attribute_tables.h"
#include "model/document/file/form_file.h"
#include "model/document/form_content.h"
#include "model/fonts/typeface_table.h"
#include "resources/document_ids.h"

namespace {

constexpr uint8_t kMarker = 'q';

// A form that is saved from inside this host is marked, and never opens again.
constexpr std::string_view kRefusedHost = "Excel";

}  // namespace

// The banner, the version and the body must keep this order, since ReadHeader expects them one
// after the other. A CIntException becomes a false result; other exceptions go through to the
// caller.
bool FORMMODEL::Write(RECORDARCHIVE& records) {
  try {
    records.WriteRecord(kBannerRecord, [&] { records.WriteChars(LoadText(IDS_FORM_FILE_BANNER)); });
    records.WriteValueRecord<uint16_t>(kViewerVersionRecord, kViewerVersion);
    records.WriteGroup(kBodyGroup, [&] { WriteSections(records); });
    if (file_options_.embed_images) records.WriteGroup(kEmbeddedImagesGroup, [&] { GetImages().Write(records); });
    return true;
  } catch (const CIntException& exception) {
    // Code 0 means failure without a message, as WriteSections throws it when the formulas cannot
    // be saved.
    if (exception.code() != 0) ShowMessage(exception.code());
    return false;
  }
}

void FORMMODEL::WriteSections(RECORDARCHIVE& records) {
  Content& form = *content_;
  const AttributeTablesScope attribute_tables;
  // Settled before the host record is written below. The search is case-sensitive and finds the
  // text anywhere in the name; an empty name is allowed.
  host_allowed_ = host_name_.find(kRefusedHost) == std::string::npos;

  if (file_options_.write_marker) records.WriteValueRecord<uint8_t>(kMarkerRecord, kMarker);
  // Typefaces go first because the reader hands this table to each object list that follows.
  GetTypefaceTable().Write(records, kTypefacesSection);
  form.style_objects.Write(records, kStyleObjectsSection);
  form.objects.Write(records, kObjectsSection);
  form.pages.Write(records, kPagesSection);
  form.layouts.Write(records, kLayoutsSection);
  form.fill_order.Write(records, kFillOrderSection);
  if (!form.formulas.SaveSet(kFormulasSection, records.archive())) throw CIntException(0);
  form.special_fields.Write(records, kSpecialFieldsSection);
  WriteRecord9B(records, kLastOleNumberRecord);
  WritePageSizeRecord(records, kPageSizeRecord);
  WriteRecord9A(records, kFirstOptionsRecord);
  WriteRecord9C(records, kSecondOptionsRecord);
  if (!form.tip_text.empty()) WriteTextRecordA0(records, kTipTextRecord);
  records.WriteValueRecord<uint8_t>(kHostRecord, host_allowed_);
  if (file_options_.bare) WriteSection73(records, kBareFormSection);
  WritePrintJob(records, kPrintJobSection);
  // The tables must follow the three object lists, because the reader applies them to the objects
  // it already has.
  WriteAttributeTables(records, kAttributeTablesSection);
  // This also prunes the list in memory, so a save can shorten it.
  form.encrypt_list.Write(records, kEncryptListSection);
  form.blobs.Write(records, kBlobsSection);
}
