/*
 * Drives the dialogs that edit a button's actions by sending messages to their controls.
 * `EditActionButton` and `EditAction` return after their dialog has closed, so `ExpectDialog`
 * comes first, with a function that works on the open dialog and has to close it. A dialog or
 * message that opens from inside another one is likewise expected before the click that brings it
 * up, because `Push` waits until that click is handled. The results are then read from the button
 * or the action.
 */
#include "filling/actions/action_edit.h"
#include "framework/windows/list_controls.h"
#include "model/objects/buttons/actions/action_list.h"
#include "model/objects/buttons/actions/command_actions.h"
#include "model/objects/buttons/actions/file_actions.h"
#include "model/objects/buttons/actions/send_actions.h"
#include "model/objects/buttons/actions/set_field_action.h"
#include "model/objects/buttons/actions/web_actions.h"
#include "resources/filling_ids.h"
#include "support/filler_test.h"

namespace {

using testing::ElementsAre;

using ActionDialogs = FillerTest;

// Unlike `PushButton`, returns when the button has done its work.
void Push(HWND dialog, int id) { SendMessage(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

void Choose(HWND dialog, int list_id, const std::string& line) {
  CListBox list(GetDlgItem(dialog, list_id));
  ASSERT_GE(list.FindStringExact(line), 0) << line;
  list.SetCurSel(list.FindStringExact(line));
  // Windows sends no LBN_SELCHANGE when a program sets the selection, so the dialog is told by
  // hand. Without this it would not learn of the new line.
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(list_id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list.hwnd()));
}

// The text is captured by value because the inner function runs when the dialog opens, after this
// helper has returned.
void ExpectKindList(std::string kind) {
  ExpectDialog([kind](HWND dialog) {
    EXPECT_EQ(CListBox(GetDlgItem(dialog, IDC_ACTION_KINDS)).GetCount(), 12);
    Choose(dialog, IDC_ACTION_KINDS, kind);
    PushButton(dialog, IDOK);
  });
}

void ExpectTyping(int edit_id, std::string text) {
  ExpectDialog([edit_id, text](HWND dialog) {
    SetDlgItemText(dialog, edit_id, text.c_str());
    PushButton(dialog, IDOK);
  });
}

TEST_F(ActionDialogs, AListIsEditedAndTakenOverOnlyOnOk) {
  FActionButton& button = form_.Button("Go").Print().Validate().button();
  OpenForm();
  const auto lines = [&] {
    std::vector<std::string> texts;
    for (const BUTTON_ACTION& action : button.actions()) texts.push_back(action.GetDisplayText(*document_));
    return texts;
  };

  // The delete is followed by Cancel, so it must not have touched the button's own list.
  ExpectDialog([](HWND dialog) {
    Push(dialog, IDC_ACTION_DELETE);
    Push(dialog, IDCANCEL);
  });
  EXPECT_FALSE(EditActionButton(button, *document_, view()));
  EXPECT_THAT(lines(), ElementsAre("Print Form", "Validate All Fields"));

  // The first line is selected at the start. Print Form moves below the validation, and Close Form
  // is inserted before it, so OK finds an action behind Close Form, shows the message and leaves
  // the dialog open.
  ExpectDialog([](HWND dialog) {
    SetDlgItemText(dialog, IDC_ACTION_CAPTION, "Done");
    Push(dialog, IDC_ACTION_PRINTED);
    Push(dialog, IDC_ACTION_MOVE_UP);  // It is at the top already.
    Push(dialog, IDC_ACTION_MOVE_DOWN);
    ExpectKindList("Close Form");
    Push(dialog, IDC_ACTION_INSERT);
    ExpectMessage("Actions after a Close Form action are meaningless.");
    Push(dialog, IDOK);

    Choose(dialog, IDC_ACTION_LIST, "Print Form");
    Push(dialog, IDC_ACTION_DELETE);
    // Adding an export opens two dialogs in turn, the list of kinds and the editor of the new
    // action, so both are expected in that order.
    ExpectKindList("Export Form Contents to ...");
    ExpectTyping(IDC_ACTION_FILE_NAME, "a.vld");
    Push(dialog, IDC_ACTION_ADD);
    // The export was added behind Close Form and is selected, so one step up puts it in front and
    // lets OK succeed.
    Push(dialog, IDC_ACTION_MOVE_UP);
    ExpectTyping(IDC_ACTION_FILE_NAME, "b.vld");
    Push(dialog, IDC_ACTION_EDIT);
    Push(dialog, IDOK);
  });
  EXPECT_TRUE(EditActionButton(button, *document_, view()));
  EXPECT_THAT(lines(), ElementsAre("Validate All Fields", "Export Form Contents to 'b.vld'.", "Close Form"));
  EXPECT_EQ(button.GetCaption(), "Done");
  EXPECT_TRUE(button.IsPrinted());
}

// A refusal leaves the dialog open, so one function can try no field, then a text that is no
// number, then 12. The second dialog opens on the same action and has to start from the stored 12.
TEST_F(ActionDialogs, SetFieldTakesOnlyWhatItsFieldAccepts) {
  form_.Number("Qty");
  form_.Check("Paid");
  FDOCUMENT& document = form_.document();
  SETFIELD_ACTION action;

  ExpectDialog([](HWND dialog) {
    ExpectMessage("Please select a field to set");
    Push(dialog, IDOK);
    Choose(dialog, IDC_ACTION_FIELDS, "Qty");
    EXPECT_EQ(GetWindowTextOf(GetDlgItem(dialog, IDC_ACTION_VALUE_KIND)), "NUMBER");
    SetDlgItemText(dialog, IDC_ACTION_VALUE, "many");
    ExpectMessage("");
    Push(dialog, IDOK);
    SetDlgItemText(dialog, IDC_ACTION_VALUE, "12");
    Push(dialog, IDOK);
  });
  EXPECT_TRUE(EditAction(action, document));
  EXPECT_EQ(action.GetDisplayText(document), "Set Qty to '12'.");

  ExpectDialog([](HWND dialog) {
    EXPECT_EQ(GetWindowTextOf(GetDlgItem(dialog, IDC_ACTION_VALUE)), "12");
    // A check box takes no typed value, so choosing one disables the edit, and a button sets the
    // state instead.
    Choose(dialog, IDC_ACTION_FIELDS, "Paid");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_ACTION_VALUE)));
    Push(dialog, IDC_ACTION_UNCHECKED);
    Push(dialog, IDOK);
  });
  EXPECT_TRUE(EditAction(action, document));
  EXPECT_EQ(action.GetDisplayText(document), "Set Paid to 'Unchecked'.");
}

// An address without the SMTP: prefix brings up a help dialog, and the recipient's dialog stays
// open for a second try.
TEST_F(ActionDialogs, ARecipientIsCheckedOrLeftForLater) {
  EMAIL_ACTION action("Ann");
  ExpectDialog([](HWND dialog) {
    SetDlgItemText(dialog, IDC_ACTION_RECIPIENT_ADDRESS, "ann@example.com");
    ExpectDialog([](HWND help) { PushButton(help, IDOK); });
    Push(dialog, IDOK);
    SetDlgItemText(dialog, IDC_ACTION_RECIPIENT_ADDRESS, "SMTP:ann@example.com");
    Push(dialog, IDOK);
  });
  EXPECT_TRUE(EditAction(action, form_.document()));
  EXPECT_EQ(action.address(), "SMTP:ann@example.com");

  ExpectDialog([](HWND dialog) {
    Push(dialog, IDC_ACTION_SUPPLY_LATER);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_ACTION_RECIPIENT_NAME)));
    Push(dialog, IDOK);
  });
  EXPECT_TRUE(EditAction(action, form_.document()));
  // The action still held the address from the first dialog, so leaving the recipient for later
  // has to clear it, not just disable the controls.
  EXPECT_EQ(action.text() + action.address(), "");
}

TEST_F(ActionDialogs, AddressesAndFilesAreEdited) {
  // The inner function copies `option_id`, as it runs after this one has returned.
  const auto expect_option = [](int option_id) {
    ExpectDialog([option_id](HWND dialog) {
      SetDlgItemText(dialog, IDC_ACTION_URL, "http://example.com/");
      Push(dialog, option_id);
      Push(dialog, IDOK);
    });
  };
  NAVIGATE_ACTION navigate;
  expect_option(IDC_ACTION_PLUGIN_ONLY);
  EXPECT_TRUE(EditAction(navigate, form_.document()));
  EXPECT_EQ(navigate.text(), "http://example.com/");
  EXPECT_FALSE(navigate.RunsInFiller());

  SUBMIT_ACTION submit;
  expect_option(IDC_ACTION_AS_BINARY);
  EXPECT_TRUE(EditAction(submit, form_.document()));
  EXPECT_TRUE(submit.IsBinary());

  IMPORT_ACTION import;
  ExpectDialog([&](HWND dialog) {
    // The file dialog opens inside the click on the browse button, so its answer has to be set up
    // first.
    ExpectFileDialog(folder_ / "chosen.vld");
    Push(dialog, IDC_ACTION_BROWSE);
    Push(dialog, IDOK);
  });
  EXPECT_TRUE(EditAction(import, form_.document()));
  EXPECT_EQ(import.text(), folder_ / "chosen.vld");
}

}  // namespace
