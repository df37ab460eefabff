/*
 * Sets up a visible frame with a pane and docking on all sides, so that bars can be tested with
 * real windows and input. RecordingFrame stands at the end of command routing: it answers update
 * requests from its disabled set and records executed commands. After changing that set, a test
 * calls Idle to make the bars ask again.
 */
#pragma once

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "filling/bars/toolbar.h"
#include "framework/base/scope.h"
#include "framework/documents/application.h"
#include "framework/documents/frame_window.h"
#include "model/system/user_settings.h"
#include "resources/command_ids.h"
#include "support/input.h"

// A frame that handles every command by noting it, except those that it is told to disable.
class RecordingFrame : public CFrameWnd {
 public:
  bool OnCmdMsg(const Command& command) override {
    // Nonzero codes are notifications from controls, so they count as handled but are not
    // recorded.
    if (command.kind == Command::Kind::Execute && command.code == 0) commands.push_back(command.id);
    if (command.kind != Command::Kind::Update) return true;
    command.ui->Enable(!disabled.contains(command.id));
    if (command.id == ID_INDICATOR_PAGE) command.ui->SetText("Page 2 of 3");
    return true;
  }

  std::vector<UINT> commands;
  std::set<UINT> disabled;
};

// An application with default settings whose main window takes bars on every side.
class BarTest : public testing::Test {
 protected:
  BarTest() {
    frame_.CreateEx(0, nullptr, "Bars", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {20, 20, 820, 420}, nullptr);
    pane_.Create(AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_WINDOW)), nullptr, WS_VISIBLE, {},
                 frame_.hwnd(), AFX_IDW_PANE_FIRST);
    frame_.EnableDocking(CBRS_ALIGN_ANY);
    app_.SetMainWnd(&frame_);
    SetForegroundWindow(frame_.hwnd());
  }
  // A derived fixture's members are destroyed before this runs, so its bars go while the frame
  // still exists.
  ~BarTest() override { frame_.DestroyWindow(); }

  void Idle() {
    // The second call reaches descendants but not the frame itself, hence both.
    frame_.SendMessage(WM_IDLEUPDATECMDUI);
    frame_.SendMessageToDescendants(WM_IDLEUPDATECMDUI);
    PumpMessages();
  }

  static CRect RectOf(const QLToolBar& bar, UINT command) { return bar.GetItemRect(bar.CommandToIndex(command)); }
  static CPoint MiddleOf(const QLToolBar& bar, UINT command) { return RectOf(bar, command).CenterPoint(); }
  static const TOOLBUTTON& ButtonOf(const QLToolBar& bar, UINT id) { return bar.GetItem(bar.CommandToIndex(id)); }

  USERSETTINGS& settings_ = GetUserSettings();
  // Puts the user's settings back after the test.
  ScopedValue<USERSETTINGS> default_settings_{settings_, {}};
  CWinApp app_;
  RecordingFrame& frame_ = *new RecordingFrame;  // It goes with its window.
  CWnd pane_;
};
