#include <windows.h>

#include <gmock/gmock.h>
#include <ole2.h>

#include <cstdio>

#include "support/crash_handler.h"
#include "support/dialogs.h"
#include "support/input.h"

namespace {

// Gives every test the same start, whatever the one before it left behind.
class Housekeeping : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { StartWatchingDialogs(); }

  void OnTestEnd(const testing::TestInfo&) override {
    PumpMessages();
    StopWatchingDialogs();
  }
};

}  // namespace

int main(int count, char* arguments[]) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  GTEST_FLAG_SET(color, "no");
  testing::InitGoogleMock(&count, arguments);
  InstallCrashHandler();
  OleInitialize(nullptr);
  SetDoubleClickTime(1);  // Keeps two clicks apart.
  testing::UnitTest::GetInstance()->listeners().Append(new Housekeeping);
  return RUN_ALL_TESTS();
}
