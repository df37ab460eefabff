#pragma once

#include <optional>

#include "framework/documents/view.h"
#include "framework/windows/window.h"
#include "resources/framework_ids.h"

// A window that the user can split once each way into views of one document. The panes of a row share a vertical scroll
// bar.
class CSplitterWnd : public CWnd {
 public:
  static constexpr int kMostPanes = 2;  // Each way.

  struct Cell {
    int row;
    int column;
  };

  // Starts with one pane. A split that would leave a pane smaller than `least_pane` is not made, or is undone.
  bool Create(CWnd& parent, CSize least_pane, const CCreateContext& context, UINT id = AFX_IDW_PANE_FIRST);

  int GetRowCount() const { return split_y_ ? 2 : 1; }
  int GetColumnCount() const { return split_x_ ? 2 : 1; }
  CView* GetPane(int row, int column) const;
  std::optional<Cell> FindPane(const CWnd& pane) const;
  HWND GetRowScrollBar(int row) const;

  // Splits at a point, or moves the split there.
  void SplitAt(CPoint point);
  // Lets the user place the split with the arrow keys; Enter makes it and Esc gives up.
  void DoKeyboardSplit();
  virtual void DeleteRow(int row);
  virtual void DeleteColumn(int column);
  virtual void RecalcLayout();

 protected:
  virtual bool CreateScrollBarCtrl(int row);
  virtual void PlaceScrollBar(int row, const CRect& rect);

  void OnSize(UINT type, int width, int height) override;
  void OnVScroll(UINT code, int position, HWND bar) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnKillFocus(HWND next) override;

 private:
  CRect GetPaneArea() const;
  bool CreatePane(int row, int column);
  void RemovePane(Cell removed, Cell survivor);
  void SplitRow(int y);
  void SplitColumn(int x);
  void MoveTracker(std::optional<CPoint> point);
  void InvertTracker(CPoint point);
  void StopTracking();

  CCreateContext context_;
  CSize least_pane_;
  std::optional<int> split_x_;
  std::optional<int> split_y_;
  std::optional<CPoint> tracker_;
};
