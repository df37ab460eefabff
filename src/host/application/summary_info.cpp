/*
 * Reads a form's summary and contact records from their stream in the form file and shows them on
 * a two-page property sheet. Read walks one outer group; ReadPart matches the records inside each
 * part with the tags that ForEachField supplies, and the type of the member picks the ReadField
 * overload.
 */
#include "host/application/summary_info.h"

#include "framework/base/exception.h"
#include "framework/base/text.h"
#include "framework/io/compound_file.h"
#include "host/dialogs/summary_pages.h"
#include "model/document/file/form_file.h"
#include "resources/document_ids.h"

namespace {

void ReadField(RECORDARCHIVE& records, std::string& text) {
  const int length = records.Read<int16_t>();
  // The exception ends the whole read; Read catches it and returns false.
  if (length < 0) throw CArchiveException();
  // The text takes one byte more than its stored count: a count of 5 reads 6, and a count of 0
  // still reads 1.
  text = records.ReadText(length + 1);
}

void ReadField(RECORDARCHIVE& records, uint32_t& number) { number = records.Read<uint32_t>(); }

template <class Part>
void ReadPart(RECORDARCHIVE& records, Part& part) {
  records.ReadGroup([&](RecordTag tag) {
    bool known = false;
    part.ForEachField([&](RecordTag field_tag, auto& field) {
      if (field_tag != tag) return;
      // The length stands between tag and value and has to be consumed first, although its result
      // is not needed.
      records.ReadLength();
      ReadField(records, field);
      known = true;
    });
    // Tells ReadGroup whether this record was consumed here.
    return known;
  });
}

}  // namespace

bool FormsDocSummaryInfo::Read(IStorage* storage) {
  // Many forms have none, and an exception for that would take longer than reading the rest.
  const ComPtr<IStream> stream = OpenStream(storage, kSummaryInfoStream);
  if (!stream) return false;
  try {
    CMemFile file(ReadWholeStream(*stream));
    CArchive archive(file, CArchive::Mode::Load);
    RECORDARCHIVE records(archive);
    records.ReadTag();  // That of the one group, whatever it is.
    records.ReadGroup([&](RecordTag tag) {
      if (tag == FORMSUMMARY::kTag) ReadPart(records, summary_);
      if (tag == CONTACTINFO::kTag) ReadPart(records, contact_);
      return tag == FORMSUMMARY::kTag || tag == CONTACTINFO::kTag;
    });
    return true;
  } catch (const CException&) {
    return false;
  }
}

bool FormsDocSummaryInfo::DoDialog(bool read_only) {
  FormSummaryPage summary_page(summary_, read_only);
  ContactPage contact_page(contact_, read_only);
  CPropertySheet sheet(LoadText(IDS_SUMMARY_SHEET_TITLE));
  sheet.AddPage(summary_page);
  sheet.AddPage(contact_page);
  if (sheet.DoModal() != IDOK) return false;
  // The pages' values are taken over only after OK, and a read-only sheet leaves the members
  // untouched.
  if (!read_only) {
    summary_ = summary_page.summary();
    contact_ = contact_page.contact();
  }
  return true;
}
