#pragma once

// The choices of the print dialog that last only while the library is loaded. Those for shades and patterns are user
// settings.
struct PrintOptions {
  bool use_print_program = true;
  bool double_sided = false;
};

inline PrintOptions& GetPrintOptions() {
  static PrintOptions options;
  return options;
}
