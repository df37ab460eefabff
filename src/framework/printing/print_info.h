#pragma once

#include <memory>
#include <utility>

#include "framework/gdi/gdi_objects.h"
#include "framework/printing/print_dialog.h"

// One print job or preview, from its preparation to its last page.
struct CPrintInfo {
  enum class Kind {
    Ask,     // Print after showing the print dialog.
    Direct,  // Print on the current printer.
    Preview,
  };

  CPrintInfo(Kind job_kind, std::unique_ptr<CPrintDialog> print_dialog)
      : kind(job_kind), dialog(std::move(print_dialog)) {}
  virtual ~CPrintInfo() = default;

  bool IsPreview() const { return kind == Kind::Preview; }

  Kind kind;
  std::unique_ptr<CPrintDialog> dialog;  // Holds the printer and the pages even when it is not shown.
  UniqueDC printer_dc;
  int current_page = 1;
  int preview_pages = 1;  // How many the preview starts with, side by side.
};
