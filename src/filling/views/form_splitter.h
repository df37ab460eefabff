#pragma once

#include "framework/windows/splitter.h"

// Holds the form views of a child frame. Each row has a vertical scroll bar with two buttons under it that turn the
// row's pages; the horizontal scroll bar belongs to the page bar, and the split bars cannot be dragged.
class FORMS_SPLITTER : public CSplitterWnd {
 public:
  FORMS_SPLITTER();
  ~FORMS_SPLITTER() override;

  void PreviousPage(int row);
  void NextPage(int row);
};
