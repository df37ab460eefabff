#pragma once

#include "framework/windows/dialog.h"

// The floating tool in which a field's formula is written.
class MATHTOOL : public CDialog {
 public:
  bool IsShown() const;
  bool IsExpanded() const;
  // Does nothing for any view but the tool's own.
  void ShowForView(HWND view, bool show);
};
