// Names, the locale, files, global memory and the modal wait.

#include <gmock/gmock.h>

#include "fielddata/types/numbers/number_text.h"
#include "framework/base/scope.h"
#include "framework/documents/application.h"
#include "model/document/name_rules.h"
#include "model/system/file_name.h"
#include "model/system/locale.h"
#include "model/system/memory_stream.h"
#include "model/system/modal_wait.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/test_window.h"

namespace {

TEST(NameRules, SayWhatIsWrongWithAName) {
  // The bytes C9 and E9 are accented letters in the Western code page, so letters outside ASCII
  // must pass, also as the first character.
  EXPECT_TRUE(IsValidName("\xC9t\xE9_2", true));
  EXPECT_FALSE(IsValidName("", true));
  // An expected message is announced before the call that shows it.
  ExpectMessage("First character must be a letter.");
  EXPECT_FALSE(IsValidName("_total", true));
  ExpectMessage("may be composed of letters, numbers or underscores");
  EXPECT_FALSE(IsValidName("net total", true));

  // The first letter becomes upper case and the later ones lower case; an underscore does not
  // start a new capital.
  std::string name = "tOTAL_sum";
  EXPECT_TRUE(NormalizeName(name));
  EXPECT_EQ(name, "Total_sum");
}

TEST(Locale, TakesOrderAndSeparatorFromTheShortDate) {
  // A format that begins with the year counts as day first, and one without a separator ends up
  // with a slash.
  const std::tuple<const char*, DateOrder, char> kCases[] = {
      {"dd.MM.yyyy", DateOrder::DayFirst, '.'},
      {"yyyy-MM-dd", DateOrder::DayFirst, '-'},
      {"MMddyy", DateOrder::MonthFirst, '/'},
  };
  for (const auto& [format, order, separator] : kCases) {
    LocaleSettings settings;
    settings.SetShortDateFormat(format);
    EXPECT_EQ(std::tie(settings.date_order, settings.date_separator), std::tie(order, separator)) << format;
  }
}

TEST(Locale, SwapsTheSeparatorsOfANumber) {
  const ScopedValue german(GetLocaleSettings(), {.decimal_separator = ',', .thousand_separator = '.'});
  EXPECT_EQ(LocalizeNumberText("1,234.5"), "1.234,5");
}

TEST(Locale, ABlankBetweenThousandsDoesNotSwallowTheDecimalComma) {
  const LocaleSettings before = GetLocaleSettings();  // Its first use reads the profile.
  const auto set_separators = [](char decimal, char thousand) {
    WriteProfileString("Intl", "sDecimal", std::string(1, decimal).c_str());
    WriteProfileString("Intl", "sThousand", std::string(1, thousand).c_str());
  };
  // Profile entries outlast the test, so the old separators are written back however the scope is
  // left.
  const ScopeExit restore([&] { set_separators(before.decimal_separator, before.thousand_separator); });
  // For the zero character the string written is empty, which leaves no thousands separator at
  // all. The blank in the typed number must be accepted even then.
  for (const char thousand : {' ', '\0'}) {
    set_separators(',', thousand);
    // Read after the profile was written, and put back at the end of each round.
    const ScopedValue settings(GetLocaleSettings(), LocaleSettings::FromProfile());
    EXPECT_EQ(TypedNumber("1 234,5").value(), 1234.5);
  }
}

TEST(MemoryStream, KeepsItsBytesAsItGrows) {
  // The 'z' marks where each 1501-byte piece ends, so a piece lost or shifted while the block
  // grows shows in the comparison.
  const std::string piece = std::string(1500, 'a') + 'z';
  MEMSTREAM stream;
  for (int i = 0; i < 3; ++i) stream.Write(piece.data(), piece.size());
  // Taken before the stream gives up its block. The length is needed below because a global block
  // can be larger than was asked for.
  const size_t length = stream.GetLength();
  const UniqueGlobal block = stream.Detach();
  EXPECT_EQ(std::string(GlobalLockScope<char>(block).get(), length), piece + piece + piece);
}

TEST(FileName, TemporaryFilesAreNewAndLeaveNothingElseBehind) {
  // Taken before the first name is made, so that a helper file left over from making a name would
  // show in the later comparison.
  const std::set<std::string> before = SystemTemporaryFiles();
  const FILENAME first = FILENAME::MakeTemp("afx", ".vlm");
  const FILENAME second = FILENAME::MakeTemp("afx", ".vlm");
  EXPECT_NE(first.GetPath(), second.GetPath());
  EXPECT_FALSE(first.IsReadOnly());
  first.Remove();
  second.Remove();
  EXPECT_EQ(SystemTemporaryFiles(), before);
  EXPECT_FALSE(first.Exists());
  // A file that does not exist counts as read-only.
  EXPECT_TRUE(first.IsReadOnly());
}

TEST(ModalWait, EndsWithItsTimeWithTheProgramOrWithItsWindow) {
  // Long enough that a wait which misses its end hangs the test instead of passing by running out.
  constexpr UINT kForever = 3'600'000;
  CWinApp application;
  TestWindow window;
  application.SetMainWnd(&window);
  WaitPumpingMessages(20);

  PostQuitMessage(3);
  // The wait has to end on the quit message and yet leave one in the queue, where the check below
  // removes it.
  WaitPumpingMessages(kForever);
  MSG message;
  EXPECT_TRUE(PeekMessage(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the host must still get it";

  // Deferred, so that the main window goes away while the wait is already pumping messages.
  Later([&] { window.DestroyWindow(); });
  WaitPumpingMessages(kForever);
}

}  // namespace
