/*
 * Parses command lines and compares the resulting fields, written out as one line of text that
 * names what is set.
 */
#include "model/system/command_line.h"

#include <gtest/gtest.h>

namespace {

std::string Describe(const CommandLine& line) {
  std::string text;
  const auto flag = [&](const char* name, bool set) { text += set ? name + std::string(" ") : ""; };
  const auto value = [&](const char* name, const std::string& v) { text += v.empty() ? "" : name + ("=" + v) + ' '; };
  flag("print", line.print);
  flag("to", line.print_to);
  flag("embedding", line.embedding);
  flag("tutorial", line.tutorial);
  flag("automatic", line.automatic);
  flag("registering", line.registering);
  value("file", line.file);
  value("save", line.save_name);
  value("data", line.data_file);
  value("folder", line.folder);
  value("device", line.printer.device);
  value("driver", line.printer.driver);
  value("port", line.printer.port);
  // Drops the last blank. For an empty text the size less one wraps to the largest value, and the
  // result is still empty.
  return text.substr(0, text.size() - 1);
}

TEST(CommandLine, ReadsEverySwitch) {
  const std::string very_long(5000, 'x');
  // After /pt the next four words are file, device, driver and port, even one that starts with a
  // dash. A switch that lacks its word sets nothing, as /sav shows, and an unknown switch is taken
  // for a file name. The long name shows that no fixed buffer cuts it at 5000 characters.
  const std::pair<std::string, std::string> kCases[] = {
      {"  ", ""},
      {"a.vlm b.vlm", "file=a.vlm"},
      {R"("my form.vlm")", "file=my form.vlm"},
      {"/p a.vlm b.vlm -Tutorial", "print file=a.vlm"},
      {R"(/pt a.vlm "Laser 4" -drv LPT1: /p)", "print to file=a.vlm device=Laser 4 driver=-drv port=LPT1:"},
      {"/hd /p a.vlm", ""},
      {"-EMBEDDING /register /Tutorial", "embedding tutorial registering"},
      {"/automation /aut", "embedding automatic"},
      {"/pp", "automatic"},
      {"/f /d values.vld late.vlm", "data=values.vld"},
      {R"(/dir "C:\My Forms" /sav out.vld /f a.vlm)", R"(file=a.vlm save=out.vld folder=C:\My Forms)"},
      {"/sav", ""},
      {"/unknown a.vlm", "file=/unknown"},
      {"/f " + very_long, "file=" + very_long},
  };
  for (const auto& [text, expected] : kCases) EXPECT_EQ(Describe(CommandLine::Parse(text)), expected) << text;
}

}  // namespace
