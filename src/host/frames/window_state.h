#pragma once

class CFrameWnd;
struct USERSETTINGS;

// Copies the state of a frame, by default the main window, and of its bars into the settings.
void CaptureWindowState(USERSETTINGS& settings, bool skip_window, CFrameWnd* frame = nullptr);
