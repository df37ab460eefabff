#pragma once

#include "framework/gdi/device_context.h"

// Sets a device context up for the captions of links, underlined and dark green, for as long as it lives.
class TIPTEXTDC {
 public:
  // All captions share one font, whose size is chosen by whoever needs it first.
  TIPTEXTDC(CDC& dc, bool large);

  // Deletes that font. It is made again when it is next needed.
  static void ReleaseFont();

 private:
  BkModeScope background_;
  TextAlignScope alignment_;
  TextColorScope colour_;
  SelectScope font_;
};

// Makes twips the logical unit of a device context for as long as it lives.
class TWIPSMAPPING {
 public:
  explicit TWIPSMAPPING(CDC& dc);
  ~TWIPSMAPPING();
  TWIPSMAPPING(const TWIPSMAPPING&) = delete;
  TWIPSMAPPING& operator=(const TWIPSMAPPING&) = delete;

 private:
  CDC& dc_;
  int map_mode_;
  CPoint viewport_origin_;
  CSize viewport_extent_;
  CSize window_extent_;
};
