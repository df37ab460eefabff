#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Answers to the message boxes and dialogs that a test is about to cause, taken in the order given. A message box that
// nobody expected fails the test, and so does an expectation that is left over.

// The next box must contain `text`; `button` closes it.
void ExpectMessage(std::string text, int button = IDOK);

// The next box must contain `text`; the user answers it with the key `key`, as with Enter, Escape or a button's letter.
void ExpectMessageAnsweredByKey(std::string text, WORD key);

// `act` gets the next dialog or message box once it is up, and must close it if it is modal.
void ExpectDialog(std::function<void(HWND dialog)> act);

// The next dialog is the system's file dialog: chooses `path`, or cancels for an empty one.
void ExpectFileDialog(std::string path);

// The next dialog is the system's file dialog and proposes the file name `name`; `button` closes it with the name kept.
void ExpectFileDialogProposing(std::string name, int button = IDOK);

// The next dialog is the system's file dialog: the user empties its name box and types `keys` ('\n' is Enter) with
// real keys, which the dialog's own loop takes.
void ExpectFileDialogTyping(std::string keys);

// The same for the box `box` of the next dialog, which is not a message box.
void ExpectDialogTyping(int box, std::string keys);

// The next dialog is a message box: its OK closes it, and then the dialog under it is cancelled.
void ExpectMessageOverDialog(std::string text);

// From now until the test ends, closes unexpected message boxes with `button` instead of failing.
void AllowMessages(int button = IDOK);

// The texts of the message boxes shown since the test began or this was last called.
std::vector<std::string> TakeMessages();

// Posts the command of a dialog's button.
void PushButton(HWND dialog, int id);

void StartWatchingDialogs();
void StopWatchingDialogs();
