#include "filling/document/csv_export.h"

#include "fielddata/types/data_type.h"
#include "framework/base/exception.h"
#include "framework/base/text.h"
#include "framework/io/archive.h"
#include "framework/windows/message_box.h"
#include "model/document/filling_order.h"
#include "model/document/form_model.h"
#include "model/objects/field/field.h"
#include "resources/filling_ids.h"

namespace {

template <class ItemWriter>
void WriteLine(CArchive& archive, const FORMMODEL& model, ItemWriter write_item) {
  std::string_view separator;
  for (const FFIELD* field : model.GetFillOrder()) {
    if (!field || !field->GetDataType() || !field->GetDataType()->IsExportable()) continue;
    archive.WriteChars(std::exchange(separator, ","));
    write_item(*field);
  }
  archive.WriteChars("\r\n");
}

}  // namespace

bool CSVEXPORT::Write(const FORMMODEL& model) const {
  CMemFile text;
  CArchive archive(text, CArchive::Mode::Store);
  WriteHeader(archive, model);
  WriteRecord(archive, model);
  archive.Close();
  try {
    ReplaceFileWith(path_, text.bytes());
    return true;
  } catch (const CFileException&) {
    ShowMessage(PrintText(LoadText(IDS_CANNOT_CREATE_FILE).c_str(), path_.c_str()));
    return false;
  }
}

void CSVEXPORT::WriteHeader(CArchive& archive, const FORMMODEL& model) {
  WriteLine(archive, model, [&](const FFIELD& field) { DATATYPE::WriteCsvText(archive, field.GetName()); });
}

void CSVEXPORT::WriteRecord(CArchive& archive, const FORMMODEL& model) {
  WriteLine(archive, model, [&](const FFIELD& field) { field.GetDataType()->WriteCsvValue(archive); });
}
