// The commands that the user can choose while typing in a field, and that leave the field and make it current again.

#include <functional>

#include "framework/base/module.h"
#include "model/objects/buttons/actions/command_actions.h"
#include "peers/mail_library/mailbox.h"
#include "resources/command_ids.h"
#include "resources/mail_ids.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"

namespace {

constexpr char kUrl[] = "http://example.com/forms/order.vlm";
constexpr COLORREF kDiskBlue = RGB(0x2F, 0x74, 0xD0);  // Of the Save button's picture.
constexpr CRect kSubmitButton{4000, 720, 5500, 1100};
// Moved down by 720, it covers {4000, 1440, 5500, 1820}. The submit button ends at 1100, so a
// click on either centre hits one button only.
constexpr CRect kPrintButton = kSubmitButton + CPoint(0, 720);
constexpr int kToolbarUpdate = 1200;  // The buttons are brought up to date every half second.
constexpr char kWillBeSaved[] = "The information will be saved on your hard disk";
constexpr char kNoPrintJob[] = "Could not start print job.";

class CommandsWhileTyping : public BrowserTest {
 protected:
  CommandsWhileTyping() {
    // The entry has to be written before Restart(), so that the library runs with it in place from
    // its start.
    WritePrivateProfileString("mail", "MAPIDLLNAME32", (GetModuleDirectory() + '\\' + MailLibrary::kName).c_str(),
                              "NPVELLUM.INI");
    Restart();
  }

  // A point of the Save button's picture, which is the first to show the blue of a disk.
  CPoint SaveTool() const {
    // 1200 ms leave room for two of the half-second updates, so the picture is not taken of
    // buttons in an outdated state.
    PumpFor(kToolbarUpdate);
    const Picture toolbar = Picture::Of(browser_->toolbar());
    // Goes column by column, so the leftmost blue wins, and the topmost within its column. If none
    // is found the test is marked as failed but goes on, with the point (0, 0).
    for (int x = 0; x < toolbar.size().cx; ++x) {
      for (int y = 0; y < toolbar.size().cy; ++y) {
        if (toolbar.At(x, y) == kDiskBlue) return {x, y};
      }
    }
    ADD_FAILURE() << "The toolbar shows no Save button.";
    return {};
  }

  const MailLibrary mail_library_;
  const std::string path_ = folder_ / "download.vlm";
  const std::string contents_ = folder_ / "mine.vlx";
  const std::string csv_ = folder_ / "mine.csv";
};

// Whatever the command does between, what was typed comes back as it was written, with its caret and selection, so
// that typing goes on where it was. Without a printer, printing fails after the field has been left.
TEST_F(CommandsWhileTyping, LeaveTheTypingWhereItWas) {
  // Each point lies inside its field: kName, for one, is the centre of {720, 720, 3600, 1080}.
  // kCell has to hit the first row of the table, whose entry is sent as t.n[1].
  constexpr CPoint kName{2160, 900};
  constexpr CPoint kNotes{2160, 1600};
  constexpr CPoint kQty{2160, 3060};
  constexpr CPoint kCell{2160, 4140};
  FormBuilder form;
  form.summary().title = "Order";
  form.Text("Name", {720, 720, 3600, 1080});
  form.Memo("Notes", {720, 1440, 3600, 2520});
  form.Number("Qty", {720, 2880, 3600, 3240});
  form.Table("T", {{"N", FieldType::Text, 2880}}, 2, {720, 3600});
  form.Button("Send", kSubmitButton).Submit("http://example.com/order");
  form.Button("Print", kPrintButton).Action(std::make_unique<PRINT_ACTION>());
  form.Save(path_);

  const auto left = [](int times, std::initializer_list<WORD> modifiers = {}) {
    for (int time = 0; time < times; ++time) Press(VK_LEFT, modifiers);
  };
  // `type` leaves the caret or selection to be kept, `then` is typed after the command, and
  // `submitted` can only result if both were kept.
  struct Case {
    const char* what;
    CPoint field;
    std::function<void()> type;
    const char* then;
    const char* submitted;
  };
  // Four steps left of the end of "Ann Lee" is behind "Ann", so "e" makes "Anne Lee"; a caret put
  // back at the end would make "Ann Leee". Three backspaces turn "1,250.50" into "1,250", but
  // would turn a rewritten "1250.5" into "125".
  const Case cases[] = {
      {"at the end", kName, [] { Type("Ann"); }, " Lee", "name=Ann%20Lee"},
      {"in the middle", kName, [&] { Type("Ann Lee"), left(4); }, "e", "name=Anne%20Lee"},
      {"over a selection", kName, [&] { Type("Ann Lee"), left(3, {VK_SHIFT}); }, "Bo", "name=Ann%20Bo"},
      {"on the first line of a memo", kNotes, [] { Type("one\ntwo"), Press(VK_UP), Press(VK_END); }, "!",
       "notes=one%21%0D%0Atwo"},
      {"a number written otherwise than its value would be", kQty, [] { Type("1,250.50"); }, "\b\b\b", "qty=1250"},
      {"in a cell", kCell, [] { Type("Ann"); }, " Lee", "t%2En%5B1%5D=Ann%20Lee"},
  };
  const auto print = [this](UINT id) {
    ExpectMessage(kNoPrintJob);
    browser_->SendCommand(id);
  };
  // An empty path stands for the user cancelling the file dialog.
  const auto export_to = [this](const std::string& path, UINT id) {
    ExpectFileDialog(path);
    browser_->SendCommand(id);
  };
  // The expectation comes first in each entry, because the box or dialog comes up while the
  // command is still running.
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Ctrl+S", [] { ExpectMessage(kWillBeSaved), Press('S', {VK_CONTROL}); }},
      {"the Save tool", [&] { ExpectMessage(kWillBeSaved), Click(browser_->toolbar(), SaveTool()); }},
      {"Print", [&] { print(ID_FILE_PRINT); }},
      {"Print Direct", [&] { print(ID_PRINT_DIRECT); }},
      {"Print Preview", [&] { print(ID_FILE_PRINT_PREVIEW); }},
      {"the form's Print button", [&] { ExpectMessage(kNoPrintJob), browser_->ClickPage(kPrintButton.CenterPoint()); }},
      {"Export Contents", [&] { export_to(contents_, ID_EXPORT_CONTENTS); }},
      {"Export Contents, cancelled", [&] { export_to("", ID_EXPORT_CONTENTS); }},
      {"Export", [&] { export_to(csv_, ID_FILE_EXPORT); }},
      {"Send Data",
       [&] {
         ExpectDialog([](HWND dialog) {
           SetDlgItemText(dialog, IDC_RECIPIENT_NAME, "Sales");
           SetDlgItemText(dialog, IDC_RECIPIENT_ADDRESS, "SMTP:sales@example.com");
           PushButton(dialog, IDOK);
         });
         browser_->SendCommand(ID_FILE_SEND_MAIL);
       }},
      {"Fax, cancelled",
       [&] {
         ExpectDialog([](HWND dialog) { PushButton(dialog, IDCANCEL); });
         browser_->SendCommand(ID_FILE_FAX);
       }},
  };
  // Eleven commands with six cases make 66 rounds, each on a freshly opened form.
  for (const auto& [way, command] : commands) {
    for (const auto& [what, field, type, typed_after, submitted] : cases) {
      // What an earlier round saved or exported must not reach this one, neither as old entries
      // nor as a file that is already there.
      RemoveFolder(WindowsFolder() + "\\Orvindelcache");
      DeleteFile(contents_.c_str());
      DeleteFile(csv_.c_str());
      ASSERT_TRUE(browser_->Open(path_, kUrl));
      browser_->ClickPage(field);
      type();
      command();
      Type(typed_after);
      browser_->ClickPage(kSubmitButton.CenterPoint());
      EXPECT_EQ(browser_->LastPostedPairs(), submitted) << what << ", then " << way;
    }
  }
  // Of the commands only Send Data gets as far as a mail, once for each case; the cancelled fax
  // must leave none.
  EXPECT_EQ(mail_library_.box().mails.size(), std::size(cases));
}

}  // namespace
