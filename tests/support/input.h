#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string_view>

#include "framework/base/geometry.h"

// Real key and mouse input, which goes to whatever has the focus or lies under the pointer. Each call returns when the
// messages that it caused have been handled.

// Runs a message loop like a browser's until no message is waiting.
void PumpMessages();

// Runs it until `done`; false after `seconds`.
bool PumpUntil(const std::function<bool()>& done, int seconds = 20);
void PumpFor(int milliseconds);

// '\t' is Tab, '\n' Enter and '\b' Backspace.
void Type(std::string_view text);

// A virtual key, while the modifiers (VK_SHIFT, VK_CONTROL, VK_MENU) are held.
void Press(WORD key, std::initializer_list<WORD> modifiers = {});

// Points are in the client area of `window`.
void Click(HWND window, CPoint point);
void DoubleClick(HWND window, CPoint point);
void RightClick(HWND window, CPoint point);
void Drag(HWND window, CPoint from, CPoint to);
void MoveMouse(HWND window, CPoint point);
void TurnWheel(HWND window, CPoint point, int notches, std::initializer_list<WORD> modifiers = {});

// These only queue their input, for code that then runs a loop of its own. `flags` are MOUSEEVENTF_ values.
void QueueKey(WORD key, bool down);
void QueueMouse(HWND window, CPoint point, DWORD flags = 0, int wheel = 0);

// Runs `action` from inside whichever message loop is running a moment from now.
void Later(std::function<void()> action, int milliseconds = 50);

// Whether the 32-bit program runs on an emulated processor.
bool IsEmulated();
