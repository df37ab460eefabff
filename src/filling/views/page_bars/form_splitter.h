#pragma once

#include <array>
#include <memory>

#include "framework/windows/splitter.h"

class CSplitterPaneButton;
class FBASEVIEW;

// Holds the form views of a child frame. Each row has a vertical scroll bar with two buttons under it that turn the
// row's pages; the horizontal scroll bar belongs to the page bar, and the split bars cannot be dragged.
class FORMS_SPLITTER : public CSplitterWnd {
 public:
  FORMS_SPLITTER();
  ~FORMS_SPLITTER() override;

  // Null when there is no such pane.
  FBASEVIEW* GetFormPane(int row, int column) const;

  // Both show the top of the page; beyond the last page, its bottom.
  void PreviousPage(int row);
  void NextPage(int row);

  void DeleteRow(int row) override;
  void DeleteColumn(int column) override;

 protected:
  bool CreateScrollBarCtrl(int row) override;
  void PlaceScrollBar(int row, const CRect& rect) override;

 private:
  bool CreatePageButtons();
  void ScrollRow(int row, UINT code);

  // Previous and next for each row.
  std::array<std::unique_ptr<CSplitterPaneButton>, 2 * kMostPanes> page_buttons_;
};
