#pragma once

#include <optional>

#include "framework/windows/window.h"

class COleIPFrameWnd;

// The hatched border around a document that is active in place. Dragging it asks the container to move the document;
// dragging one of its eight handles, to resize it.
class COleResizeBar : public CWnd {
 public:
  static constexpr int kThickness = 5;

  bool Create(COleIPFrameWnd& frame);

 protected:
  void OnPaint() override;
  bool OnSetCursor(HWND window, UINT hit, UINT message) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnMouseMove(UINT keys, CPoint point) override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  void OnCaptureChanged(HWND next) override;

 private:
  // For each axis the edge that a handle moves: -1 the first, 1 the last, 0 neither. With both 0 it is the border.
  using Grip = CSize;

  struct Drag {
    Grip grip;
    CPoint start;
    CRect position;  // Where the document would go, in the container's window.
  };

  CRect GetHandleRect(Grip grip) const;
  Grip GripAt(CPoint point) const;
  void InvertOutline() const;

  COleIPFrameWnd* frame_ = nullptr;
  std::optional<Drag> drag_;
};
