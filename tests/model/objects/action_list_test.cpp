/*
 * Checks how lists of button actions are stored as bytes, read back, copied and described in
 * words. The byte tests run through two helpers: `Written` stores a list, and
 * `ReadCopiedAndWritten` loads one, copies it and stores the copy, so reading, copying and writing
 * are tested in one pass. The description test needs a form, because set-field actions are given
 * their field by id only.
 */
#include "model/objects/buttons/actions/action_list.h"

#include <gmock/gmock.h>

#include "framework/base/exception.h"
#include "model/objects/buttons/actions/command_actions.h"
#include "model/objects/buttons/actions/file_actions.h"
#include "model/objects/buttons/actions/send_actions.h"
#include "model/objects/buttons/actions/set_field_action.h"
#include "model/objects/buttons/actions/web_actions.h"
#include "sample/form_builder.h"
#include "support/files.h"

namespace {

Bytes Written(const ACTION_LIST& actions) {
  CMemFile file;
  CArchive archive(file, CArchive::Mode::Store);
  RECORDARCHIVE records(archive);
  actions.Write(records, 6);
  archive.Close();
  return file.bytes();
}

Bytes ReadCopiedAndWritten(const Bytes& stored) {
  CMemFile file(stored);
  CArchive archive(file, CArchive::Mode::Load);
  RECORDARCHIVE records(archive);
  records.ReadTag();
  ACTION_LIST read;
  read.Read(records);
  ACTION_LIST copy;
  // `copy` starts with an action of its own, which `Copy` must replace, and `read` is emptied
  // before the writing, so a copy that shared its actions would show.
  copy.Add(std::make_unique<PRINT_ACTION>());
  copy.Copy(read);
  read.RemoveAll();
  return Written(copy);
}

TEST(ActionList, EveryKindHasItsBytes) {
  // For the text value, 37 is the kind, 81 opens the parameters and 07 00 is their length: two
  // bytes of field id, one for the type of value, two for the string length and two for "Hi".
  const std::pair<std::shared_ptr<BUTTON_ACTION>, const char*> cases[] = {
      {std::make_shared<PRINT_ACTION>(), "33"},
      {std::make_shared<CLOSE_ACTION>(), "34"},
      {std::make_shared<INITFIELDS_ACTION>(), "35"},
      {std::make_shared<VALIDATE_ACTION>(), "36"},
      {std::make_shared<SETFIELD_ACTION>(7, "Hi"), "37 81 07 00 07 00 02 02 00 48 69"},
      {std::make_shared<SETFIELD_ACTION>(7, 1.0), "37 81 0B 00 07 00 01 00 00 00 00 00 00 F0 3F"},
      {std::make_shared<EMAIL_ACTION>("Ann"), "38 81 07 00 03 00 41 6E 6E 00 00"},
      {std::make_shared<FAX_ACTION>("", "12"), "39 81 06 00 00 00 02 00 31 32"},
      {std::make_shared<IMPORT_ACTION>("a"), "3A 81 03 00 01 00 61"},
      {std::make_shared<EXPORT_ACTION>(), "3B 81 02 00 00 00"},
      {std::make_shared<OPENFORM_ACTION>("a"), "3C 81 03 00 01 00 61"},
      {std::make_shared<ATTACHFILE_ACTION>(), "40"},
      {std::make_shared<NAVIGATE_ACTION>("u"), "41 81 05 00 01 00 75 01 00"},
      {std::make_shared<SUBMIT_ACTION>("u"), "42 81 05 00 01 00 75 00 00"},
  };
  for (const auto& [action, digits] : cases) {
    SCOPED_TRACE(digits);
    // 06 is the tag passed by `Written`; the first FF ends the action and the second the list.
    const Bytes expected = FromHex(std::string("06 ") + digits + " FF FF");
    ACTION_LIST actions;
    actions.Add(action->Clone());
    EXPECT_EQ(Written(actions), expected);
    EXPECT_EQ(ReadCopiedAndWritten(expected), expected);
  }
}

TEST(ActionList, SkipsWhatItDoesNotKnow) {
  const Bytes stored = FromHex(
      "06 3D 81 01 00 FF FF "                    // An unknown kind.
      "35 81 02 00 FF FF FF "                    // Parameters for a kind that has none.
      "41 82 00 00 81 05 00 01 00 75 02 00 FF "  // An unknown record, and a flag that is not 1.
      "FF");
  // The unknown kind is gone with its parameters, and the flag of 2 comes back as 0.
  EXPECT_EQ(ReadCopiedAndWritten(stored), FromHex("06 35 FF 41 81 05 00 01 00 75 00 00 FF FF"));
  // The string claims a length of 0xFFFF in a record of 3 bytes, which is an error and not
  // something to skip.
  EXPECT_THROW(ReadCopiedAndWritten(FromHex("06 3A 81 03 00 FF FF 61")), CArchiveException);
}

TEST(ActionList, ActionsDescribeThemselves) {
  FormBuilder form;
  const uint16_t name = form.Text("Name").id();
  const uint16_t quantity = form.Number("Qty").id();
  const uint16_t due = form.Date("Due").Mask("d mmm yyyy").id();
  const uint16_t paid = form.Check("Paid").id();
  const auto text = [&](const BUTTON_ACTION& action) { return action.GetDisplayText(form.document()); };

  // A name goes before an address, an address stands in for a missing name, and "..." stands in
  // for both.
  EXPECT_EQ(text(EMAIL_ACTION("Ann", "SMTP:ann")), "Email Form to Ann.");
  EXPECT_EQ(text(FAX_ACTION("", "555")), "Fax Form to 555.");
  EXPECT_EQ(text(EMAIL_ACTION()), "Email Form to ...");
  EXPECT_EQ(text(OPENFORM_ACTION("C:\\Forms\\order.vlm")), "Open Form 'order.vlm'.");
  EXPECT_EQ(text(IMPORT_ACTION()), "Import Form Contents from ...");
  // The per cent sign must come out as it is, so the value cannot serve as a format string.
  EXPECT_EQ(text(SETFIELD_ACTION(name, "100%s")), "Set Name to '100%s'.");
  EXPECT_EQ(text(SETFIELD_ACTION(quantity, 2.5)), "Set Qty to '2.5'.");
  EXPECT_EQ(text(SETFIELD_ACTION(quantity, "text")), "Set Qty to ''.");
  EXPECT_THAT(text(SETFIELD_ACTION(due, 35000.0)),
              testing::MatchesRegex("Set Due to '\\d+/\\w\\w\\w/\\d\\d\\d\\d'\\."));
  EXPECT_EQ(text(SETFIELD_ACTION(paid, 0.0)), "Set Paid to 'Unchecked'.");
  EXPECT_EQ(text(SETFIELD_ACTION(99, "gone")), "");
}

}  // namespace
