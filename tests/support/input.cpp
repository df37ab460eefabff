/*
 * Feeds real input to the system's queue and runs message loops until it is handled. QueueKey and
 * QueueMouse only queue; Press, Type and the mouse gestures are built on them and pump afterwards.
 * Later leaves an action in a shared map, from which a timer takes it once some loop dispatches
 * its message.
 */
#include "support/input.h"

#include <map>

#include "framework/base/scope.h"
#include "framework/windows/message_loop.h"

namespace {

std::map<UINT_PTR, std::function<void()>> actions_by_timer;

void CALLBACK RunAction(HWND, UINT, UINT_PTR timer, DWORD) {
  // A timer repeats until killed. It goes first because the action may run a message loop of its
  // own.
  KillTimer(nullptr, timer);
  // Taking the entry out before the call keeps the function alive while it runs and lets it call
  // Later itself.
  if (const auto entry = actions_by_timer.extract(timer)) entry.mapped()();
}

template <class Queue>
void WhileHolding(std::initializer_list<WORD> modifiers, Queue queue) {
  for (const WORD modifier : modifiers) QueueKey(modifier, true);
  queue();
  for (const WORD modifier : modifiers) QueueKey(modifier, false);
  PumpMessages();
}

bool PumpUntilAfter(const std::function<bool()>& done, DWORD milliseconds) {
  // Messages are pumped before each check, so `done` is asked at least once. The unsigned
  // difference stays right when the tick count wraps around.
  for (const DWORD start = GetTickCount(); PumpMessages(), !done();) {
    if (GetTickCount() - start > milliseconds) return false;
    // Waits for input but at most 10 ms, as `done` may depend on something that sends no message.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

}  // namespace

void PumpMessages() {
  if (PumpWaitingMessages()) return;
  MSG quit;
  PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);  // A test's own, which must not reach the next test.
}

bool PumpUntil(const std::function<bool()>& done, int seconds) {
  return PumpUntilAfter(done, seconds * (IsEmulated() ? 5000 : 1000));
}

void PumpFor(int milliseconds) {
  PumpUntilAfter([] { return false; }, milliseconds);
}

void QueueKey(WORD key, bool down) {
  // Without the extended flag these would count as the numeric pad's keys. The range runs from
  // Page Up to the Down arrow.
  const bool is_navigation = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = MapVirtualKey(key, MAPVK_VK_TO_VSC);
  input.ki.dwFlags = (down ? 0 : KEYEVENTF_KEYUP) | (is_navigation ? KEYEVENTF_EXTENDEDKEY : 0);
  SendInput(1, &input, sizeof input);
}

void QueueMouse(HWND window, CPoint point, DWORD flags, int wheel) {
  ClientToScreen(window, &point);
  // Absolute positions divide the screen into 65536 steps, and the added half aims at the pixel's
  // middle. On a screen 640 wide, pixel 100 becomes 10291, which maps back to 100.5 and not to the
  // edge of 99.
  const auto scaled = [](int pixel, int metric) { return (pixel * 65536 + 32768) / GetSystemMetrics(metric); };
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = scaled(point.x, SM_CXSCREEN);
  input.mi.dy = scaled(point.y, SM_CYSCREEN);
  input.mi.mouseData = wheel;
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof input);
}

void Press(WORD key, std::initializer_list<WORD> modifiers) {
  WhileHolding(modifiers, [&] {
    QueueKey(key, true);
    QueueKey(key, false);
  });
}

void Type(std::string_view text) {
  for (const char character : text) {
    // VkKeyScan takes '\n' for Ctrl+Enter, so '\r' stands in for it.
    const SHORT key = VkKeyScan(character == '\n' ? '\r' : character);
    if (key == -1) {  // Not on this keyboard.
      // The cast keeps characters above 127 from being sign-extended.
      PostMessage(GetFocus(), WM_CHAR, static_cast<unsigned char>(character), 1);
      PumpMessages();
    } else if (HIBYTE(key) & 1) {
      Press(LOBYTE(key), {VK_SHIFT});
    } else {
      Press(LOBYTE(key));
    }
  }
}

void MoveMouse(HWND window, CPoint point) {
  QueueMouse(window, point);
  PumpMessages();
}

void Drag(HWND window, CPoint from, CPoint to) {
  MoveMouse(window, from);
  Sleep(2);  // Longer than the double-click time.
  QueueMouse(window, from, MOUSEEVENTF_LEFTDOWN);
  if (to != from) QueueMouse(window, to);
  QueueMouse(window, to, MOUSEEVENTF_LEFTUP);
  PumpMessages();
}

// With both points equal, Drag queues no move between press and release.
void Click(HWND window, CPoint point) { Drag(window, point, point); }

// The tests keep the double-click time too short for two clicks to make one, except here.
void DoubleClick(HWND window, CPoint point) {
  const UINT time = GetDoubleClickTime();
  MoveMouse(window, point);
  Sleep(time + 1);  // Apart from any click before.
  const ScopeExit restore([time] { SetDoubleClickTime(time); });
  SetDoubleClickTime(500);  // Time enough for an emulated processor; it is read as the messages are taken.
  for (int click = 0; click < 2; ++click) {
    QueueMouse(window, point, MOUSEEVENTF_LEFTDOWN);
    QueueMouse(window, point, MOUSEEVENTF_LEFTUP);
  }
  PumpMessages();
}

void RightClick(HWND window, CPoint point) {
  QueueMouse(window, point, MOUSEEVENTF_RIGHTDOWN);
  QueueMouse(window, point, MOUSEEVENTF_RIGHTUP);
  PumpMessages();
}

void TurnWheel(HWND window, CPoint point, int notches, std::initializer_list<WORD> modifiers) {
  WhileHolding(modifiers, [&] { QueueMouse(window, point, MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA); });
}

void Later(std::function<void()> action, int milliseconds) {
  // Without a window, SetTimer ignores the id passed and returns a new one, which is the key. The
  // entry is in place in time, as the timer's message waits for a loop.
  actions_by_timer[SetTimer(nullptr, 0, milliseconds, RunAction)] = std::move(action);
}

// With no buffer the call returns the size needed, or 0 when the variable is not set.
bool IsEmulated() { return GetEnvironmentVariable("VELLUM_EMULATED", nullptr, 0) > 0; }
