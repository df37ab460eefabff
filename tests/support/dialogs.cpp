/*
 * Answers the modal dialogs that code under test brings up, which would otherwise wait for a user.
 * A hook on the thread notices a dialog as it is initialised and starts a timer, and the timer's
 * callback acts once the dialog runs its message loop. Tests queue their expectations beforehand,
 * and each dialog takes the next one. Watching must start before the first dialog; stopping it
 * reports the expectations left over and clears the state for the next test.
 */
#include "support/dialogs.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <optional>

#include "framework/windows/window.h"
#include "support/input.h"

namespace {

constexpr int kMessageText = 0xFFFF;
constexpr int kFileNameBox = 1148;

HHOOK hook = nullptr;
// Used in the order in which they were added, one for each dialog.
std::deque<std::function<void(HWND)>> expectations;
std::map<UINT_PTR, HWND> appearing;  // By the timer that fires once the dialog's message loop runs.
// Texts of message boxes that came up, expected or not, until they are taken or the watching
// stops.
std::vector<std::string> messages;
// While it is empty, a message box that nobody expected fails the test.
std::optional<int> standing_answer;

// A message box is an icon and a text with these ids; its window tells nothing of where it comes from.
bool IsMessageBox(HWND dialog) {
  const HWND icon = GetDlgItem(dialog, stc1);
  return icon && (GetWindowLong(icon, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && GetDlgItem(dialog, kMessageText);
}

std::string TextOf(HWND message_box) { return GetWindowTextOf(GetDlgItem(message_box, kMessageText)); }

void CALLBACK OnDialogIsUp(HWND, UINT, UINT_PTR timer, DWORD) {
  // Such a timer repeats until it is killed, and the action below may run long enough for it to
  // fire again.
  KillTimer(nullptr, timer);
  const auto entry = appearing.extract(timer);
  const HWND dialog = entry ? entry.mapped() : nullptr;
  // The dialog may have closed between its start and the timer.
  if (!IsWindow(dialog)) return;
  if (IsMessageBox(dialog)) messages.push_back(TextOf(dialog));

  if (!expectations.empty()) {
    // Taken off the queue before it runs, so that a dialog brought up during the action finds the
    // next expectation and not this one again.
    const auto act = std::move(expectations.front());
    expectations.pop_front();
    act(dialog);
  } else if (IsMessageBox(dialog)) {
    if (!standing_answer) ADD_FAILURE() << "Unexpected message: " << messages.back();
    // The box is closed even after a failure, or the test would hang. Without a standing answer it
    // gets No if it has that button, otherwise OK.
    EndDialog(dialog, standing_answer.value_or(GetDlgItem(dialog, IDNO) ? IDNO : IDOK));
  }
}

LRESULT CALLBACK OnMessageSent(int code, WPARAM wparam, LPARAM lparam) {
  const auto& sent = *reinterpret_cast<CWPSTRUCT*>(lparam);
  // The hook runs before the dialog has handled this message, too early to act on its controls.
  // Child dialogs, such as pages within another, are left out so that they don't use up an
  // expectation.
  if (code == HC_ACTION && sent.message == WM_INITDIALOG && !(GetWindowLong(sent.hwnd, GWL_STYLE) & WS_CHILD)) {
    appearing[SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnDialogIsUp)] = sent.hwnd;
  }
  return CallNextHookEx(hook, code, wparam, lparam);
}

}  // namespace

void ExpectMessage(std::string text, int button) {
  ExpectDialog([text = std::move(text), button](HWND dialog) {
    EXPECT_THAT(TextOf(dialog), testing::HasSubstr(text));
    EXPECT_TRUE(button == IDOK || GetDlgItem(dialog, button)) << "The message has no button " << button;
    EndDialog(dialog, button);
  });
}

void ExpectMessageAnsweredByKey(std::string text, WORD key) {
  ExpectDialog([text = std::move(text), key](HWND dialog) {
    EXPECT_THAT(TextOf(dialog), testing::HasSubstr(text));
    // The box is not ended here: it has to close through its own handling of the key.
    QueueKey(key, true);
    QueueKey(key, false);
  });
}

void ExpectDialog(std::function<void(HWND)> act) { expectations.push_back(std::move(act)); }

void ExpectFileDialog(std::string path) {
  ExpectDialog([path = std::move(path)](HWND dialog) {
    EXPECT_FALSE(IsMessageBox(dialog)) << "A message instead of the file dialog: " << TextOf(dialog);
    const HWND name_box = GetDlgItem(dialog, kFileNameBox);
    // Dialogs without the first box have their name field under `edt1`. An empty path stands for a
    // user who cancels.
    SetWindowText(name_box ? name_box : GetDlgItem(dialog, edt1), path.c_str());
    PushButton(dialog, path.empty() ? IDCANCEL : IDOK);
  });
}

void ExpectFileDialogProposing(std::string name, int button) {
  ExpectDialog([name = std::move(name), button](HWND dialog) {
    EXPECT_FALSE(IsMessageBox(dialog)) << "A message instead of the file dialog: " << TextOf(dialog);
    EXPECT_EQ(GetWindowTextOf(GetDlgItem(dialog, kFileNameBox)), name);
    PushButton(dialog, button);
  });
}

void ExpectFileDialogTyping(std::string keys) { ExpectDialogTyping(kFileNameBox, std::move(keys)); }

void ExpectDialogTyping(int box, std::string keys) {
  ExpectDialog([box, keys = std::move(keys)](HWND dialog) {
    EXPECT_FALSE(IsMessageBox(dialog)) << "A message instead of the dialog: " << TextOf(dialog);
    SetFocus(GetDlgItem(dialog, box));
    const auto stroke = [](WORD key) {
      QueueKey(key, true);
      QueueKey(key, false);
    };
    // End, Shift+Home and Delete empty the box, so the keys don't mix with a proposed text.
    stroke(VK_END);
    QueueKey(VK_SHIFT, true);
    stroke(VK_HOME);
    QueueKey(VK_SHIFT, false);
    stroke(VK_DELETE);
    for (const char character : keys) {
      // The low byte is the key and bit 0 of the high byte means Shift: on a US keyboard 'A' gives
      // 0x0141, so Shift with key 0x41. A line break becomes the Enter key.
      const SHORT key = VkKeyScan(character == '\n' ? '\r' : character);
      if (HIBYTE(key) & 1) QueueKey(VK_SHIFT, true);
      stroke(LOBYTE(key));
      if (HIBYTE(key) & 1) QueueKey(VK_SHIFT, false);
    }
  });
}

void ExpectMessageOverDialog(std::string text) {
  ExpectDialog([text = std::move(text)](HWND message_box) {
    EXPECT_THAT(TextOf(message_box), testing::HasSubstr(text));
    // The owner must be read while the message box still exists; it is the dialog to be cancelled
    // afterwards.
    const HWND dialog = GetWindow(message_box, GW_OWNER);
    EndDialog(message_box, IDOK);
    PushButton(dialog, IDCANCEL);
  });
}

void AllowMessages(int button) { standing_answer = button; }

std::vector<std::string> TakeMessages() { return std::exchange(messages, {}); }

void PushButton(HWND dialog, int id) {
  // Posted, not sent, so the calling action returns before the dialog handles the click.
  PostMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The hook covers the calling thread only, so this must run on the thread that opens the dialogs.
void StartWatchingDialogs() { hook = SetWindowsHookEx(WH_CALLWNDPROC, OnMessageSent, nullptr, GetCurrentThreadId()); }

void StopWatchingDialogs() {
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(expectations.size(), 0u) << "Expected messages or dialogs did not appear.";
  expectations.clear();
  appearing.clear();
  messages.clear();
  standing_answer.reset();
}
