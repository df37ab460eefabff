#include <windows.h>

#include <gmock/gmock.h>
#include <ole2.h>

#include <atomic>
#include <cstdio>
#include <optional>

#include "support/crash_handler.h"
#include "support/dialogs.h"
#include "support/import_patch.h"
#include "support/input.h"

namespace {

// Asks the test runner to go on, from the test that has just begun, in a new process.
constexpr UINT kRestartExitCode = 75;

std::atomic<bool> thread_was_started = false;

void NTAPI OnThreadEvent(void*, DWORD event, void*) {
  if (event == DLL_THREAD_ATTACH) thread_was_started = true;
}

[[gnu::section(".CRT$XLB"), gnu::used]] const PIMAGE_TLS_CALLBACK kThreadWatcher = OnThreadEvent;

// Gives every test the same start, whatever the one before it left behind.
class Housekeeping : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest&) override { thread_was_started = false; }

  void OnTestStart(const testing::TestInfo&) override {
    // Under the emulator only the thread made last survives a signal, and sockets and pipes raise signals. The system's
    // dialogs and OLE start threads.
    if (thread_was_started && IsEmulated()) TerminateProcess(GetCurrentProcess(), kRestartExitCode);
    StartWatchingDialogs();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    PumpMessages();
    StopWatchingDialogs();
  }
};

// The test library writes each failure to the debugger as well as to the console. Under the emulator that raises a
// system exception, which ends the program at a test's first failure, so that the rest of it is never seen.
void WINAPI WriteToNoDebugger(LPCSTR) {}

}  // namespace

int main(int count, char* arguments[]) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  GTEST_FLAG_SET(color, "no");
  testing::InitGoogleMock(&count, arguments);
  InstallCrashHandler();
  std::optional<ImportPatch> console_only;
  if (IsEmulated()) console_only.emplace(GetModuleHandle(nullptr), "OutputDebugStringA", WriteToNoDebugger);
  OleInitialize(nullptr);
  SetDoubleClickTime(1);  // Keeps two clicks apart.
  testing::UnitTest::GetInstance()->listeners().Append(new Housekeeping);
  return RUN_ALL_TESTS();
}
