/*
 * Has Ghostscript on the host system draw a PostScript file, and lets a test look at the resulting
 * pixels. A shell script, started through Wine, leaves one PPM file for each page in a temporary
 * folder, and these are read back in order into sheets of three bytes a dot. Callers measure in
 * twips, and the lookups turn these into dots.
 */
#include "support/printed_pages.h"

#include <gtest/gtest.h>

#include <sstream>

#include "framework/base/handle.h"
#include "framework/base/text.h"
#include "support/files.h"
#include "support/input.h"

namespace {

// Works only under Wine, whose kernel32 has this export. The converted path is ours to free, from
// the process heap, so it is copied first.
std::string HostPathOf(const std::string& path) {
  auto* convert = FindExport<char* __cdecl(const wchar_t*)>(GetModuleHandle("kernel32.dll"), "wine_get_unix_file_name");
  char* converted = convert(ToWide(path).c_str());
  const std::string result = converted;
  HeapFree(GetProcessHeap(), 0, converted);
  return result;
}

// A program of the host system cannot be waited for, so the script leaves a file when it has finished.
void RunOnHost(const std::string& command, const TemporaryFolder& folder) {
  // The last line runs even when the command fails, so a failure shows as missing pages and not as
  // a long wait.
  WriteWholeFile(folder / "script", "cd '" + HostPathOf(folder.path()) + "'\n" + command + "\n: >done\n");
  std::string line = "sh \"" + HostPathOf(folder / "script") + '"';
  STARTUPINFO startup{};
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(
      CreateProcess("Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
  ASSERT_TRUE(PumpUntil([&] { return FilesIn(folder.path()).contains("done"); }, 60));
}

}  // namespace

// Rows run from the top without padding: on a sheet 100 dots wide, dot (2, 1) starts at byte 3 *
// (1 * 100 + 2) = 306. The dot must lie on the sheet, since nothing here checks it.
COLORREF PrintedPage::At(int x, int y) const {
  const char* pixel = &pixels_[3 * (y * dots_.cx + x)];
  return RGB(pixel[0], pixel[1], pixel[2]);
}

// Grows by a whole dot for each match: dot (3, 4) covers twips 30 to 40 across and 40 to 50 down.
CRect PrintedPage::ExtentOf(COLORREF colour) const {
  CRect extent;
  for (int y = 0; y < dots_.cy; ++y) {
    for (int x = 0; x < dots_.cx; ++x) {
      if (At(x, y) != colour) continue;
      extent = extent | CRect(CPoint(x * kTwipsPerDot, y * kTwipsPerDot), CSize(kTwipsPerDot, kTwipsPerDot));
    }
  }
  return extent;
}

// Edges round down to dots, so 15 to 38 twips looks at dots 1 and 2 only. The area must not reach
// beyond the sheet.
bool PrintedPage::IsBlank(const CRect& area) const {
  for (int y = area.top / kTwipsPerDot; y < area.bottom / kTwipsPerDot; ++y) {
    for (int x = area.left / kTwipsPerDot; x < area.right / kTwipsPerDot; ++x) {
      if (At(x, y) != RGB(255, 255, 255)) return false;
    }
  }
  return true;
}

std::vector<PrintedPage> RenderPrintedPages(const std::string& path) {
  if (ReadWholeFile(path).empty()) return {};
  const TemporaryFolder folder;
  // 144 dots to the inch make 1440 / 144 = 10 twips to a dot, which kTwipsPerDot must match.
  RunOnHost("gs -q -dBATCH -dNOPAUSE -sDEVICE=ppmraw -r144 -sOutputFile=%d.ppm '" + HostPathOf(path) + "'", folder);

  std::vector<PrintedPage> pages;
  // Ghostscript counts pages from 1, and the first number without a file ends the loop.
  for (std::string file; !(file = ReadWholeFile(folder / PrintText("%d.ppm", int(pages.size()) + 1))).empty();) {
    std::istringstream header(file.substr(0, 256));
    std::string line;
    // Leaves `line` at the first one after the magic number and its remarks, which holds the width
    // and height.
    while (std::getline(header, line) && (line == "P6" || line.starts_with('#'))) {
    }
    CSize dots;
    std::istringstream(line) >> dots.cx >> dots.cy;
    // Counted back from the end, so that the length of the header does not matter.
    pages.emplace_back(dots, file.substr(file.size() - 3 * dots.cx * dots.cy));
  }
  return pages;
}
