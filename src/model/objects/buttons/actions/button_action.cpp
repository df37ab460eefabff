/*
 * Creates actions from their codes and gives them a common stored form: a group tagged with the
 * code, holding one parameter record if the kind has parameters. The framing is done here, and the
 * derived kinds fill the record through `WriteParameters` and `ReadParameters`. The tag has to be
 * consumed before `Read`, since it decides which kind to create.
 */
#include "model/objects/buttons/actions/button_action.h"

#include "model/objects/buttons/actions/command_actions.h"
#include "model/objects/buttons/actions/file_actions.h"
#include "model/objects/buttons/actions/send_actions.h"
#include "model/objects/buttons/actions/set_field_action.h"
#include "model/objects/buttons/actions/web_actions.h"

namespace {

constexpr RecordTag kParameterRecord = 0x81;

}  // namespace

std::unique_ptr<BUTTON_ACTION> BUTTON_ACTION::Create(ActionCode code) {
  // `ACTION_LIST::Read` casts any tag to a code, so values outside the enumeration do arrive. Tag
  // 61, for one, matches no case and gives null.
  switch (code) {
    case ActionCode::Print:
      return std::make_unique<PRINT_ACTION>();
    case ActionCode::Close:
      return std::make_unique<CLOSE_ACTION>();
    case ActionCode::InitFields:
      return std::make_unique<INITFIELDS_ACTION>();
    case ActionCode::Validate:
      return std::make_unique<VALIDATE_ACTION>();
    case ActionCode::SetField:
      return std::make_unique<SETFIELD_ACTION>();
    case ActionCode::Email:
      return std::make_unique<EMAIL_ACTION>();
    case ActionCode::Fax:
      return std::make_unique<FAX_ACTION>();
    case ActionCode::Import:
      return std::make_unique<IMPORT_ACTION>();
    case ActionCode::Export:
      return std::make_unique<EXPORT_ACTION>();
    case ActionCode::OpenForm:
      return std::make_unique<OPENFORM_ACTION>();
    case ActionCode::AttachFile:
      return std::make_unique<ATTACHFILE_ACTION>();
    case ActionCode::Navigate:
      return std::make_unique<NAVIGATE_ACTION>();
    case ActionCode::Submit:
      return std::make_unique<SUBMIT_ACTION>();
  }
  return nullptr;
}

void BUTTON_ACTION::WriteRecord(RECORDARCHIVE& records, ActionCode code) const {
  records.WriteGroup(static_cast<RecordTag>(code), [&] {
    // Without parameters the group stays empty, and its tag says everything.
    if (HasParameters()) records.WriteRecord(kParameterRecord, [&] { WriteParameters(records); });
  });
}

void BUTTON_ACTION::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    // A parameter record is also refused when the kind has no use for one.
    if (tag != kParameterRecord || !HasParameters()) return false;
    records.ReadLength();
    ReadParameters(records);
    return true;
  });
}
