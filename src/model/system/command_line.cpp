/*
 * Turns the command line into a CommandLine by cutting one token after another from the front of a
 * view. Switches match without regard to case, after either a dash or a slash. The print switches
 * change how all later tokens are read, so the order of the tests in the chain matters.
 */
#include "model/system/command_line.h"

#include <algorithm>

#include "framework/base/text.h"

namespace {

bool StartsLikeSwitch(std::string_view token) { return token.starts_with('-') || token.starts_with('/'); }

bool CommandLineSwitch(std::string_view token, std::string_view name) {
  return StartsLikeSwitch(token) && EqualsNoCase(token.substr(1), name);
}

// With nothing but blanks left the search gives npos, and the minimum then empties the view.
void SkipBlanks(std::string_view& rest) { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }

std::string_view ReadToken(std::string_view& rest) {
  SkipBlanks(rest);
  const bool quoted = rest.starts_with('"');
  rest.remove_prefix(quoted);
  const std::string_view token = rest.substr(0, rest.find_first_of(quoted ? "\"" : " \""));
  // Also drops the closing quote, if there is one: from "a b" c the token is a b, and 3 + 1
  // characters go. An unclosed quote runs to the end.
  rest.remove_prefix(std::min(token.size() + quoted, rest.size()));
  return token;
}

// Empty, with nothing consumed, when the next token is another switch.
std::string ReadSwitchValue(std::string_view& rest) {
  std::string_view after = rest;
  const std::string_view value = ReadToken(after);
  if (StartsLikeSwitch(value)) return {};
  rest = after;
  return std::string(value);
}

// Tokens beyond the last field are dropped.
void FillFirstEmpty(std::initializer_list<std::string*> fields, std::string_view token) {
  const auto* empty =
      std::find_if(fields.begin(), fields.end(), [](const std::string* field) { return field->empty(); });
  if (empty != fields.end()) **empty = token;
}

}  // namespace

CommandLine CommandLine::Parse(std::string_view text) {
  CommandLine line;
  bool file_was_named = false;
  // Each pass consumes at least one character, an opening quote or the start of a token, so the
  // loop ends.
  for (SkipBlanks(text); !text.empty(); SkipBlanks(text)) {
    const std::string_view token = ReadToken(text);
    const auto is = [&](std::string_view name) { return CommandLineSwitch(token, name); };
    if (is("pt")) {
      line.print = line.print_to = true;
    } else if (line.print_to) {
      // Tokens fill the fields in order, even those that look like switches: /pt a.vlm dev drv
      // port sets all four.
      FillFirstEmpty({&line.file, &line.printer.device, &line.printer.driver, &line.printer.port}, token);
    } else if (is("p")) {
      line.print = true;
    } else if (line.print) {
      FillFirstEmpty({&line.file}, token);
    } else if (is("hd")) {
      break;
    } else if (is("Embedding") || is("Automation")) {
      line.embedding = true;
    } else if (is("Register")) {
      line.registering = true;
    } else if (is("Tutorial")) {
      line.tutorial = true;
    } else if (is("d") || is("f")) {
      (is("d") ? line.data_file : line.file) = ReadSwitchValue(text);
      // From here on a bare token is no longer taken for the form.
      file_was_named = true;
    } else if (is("pp") || is("aut")) {
      line.automatic = true;
    } else if (is("sav")) {
      line.save_name = ReadSwitchValue(text);
    } else if (is("dir")) {
      line.folder = ReadSwitchValue(text);
    } else if (!file_was_named) {
      FillFirstEmpty({&line.file}, token);
    }
  }
  return line;
}
