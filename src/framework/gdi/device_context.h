#pragma once

#include <windows.h>

#include <span>

#include "framework/base/geometry.h"
#include "framework/gdi/gdi_objects.h"

// A borrowed device context. Drawing calls GDI directly on it; the class holds what a bare handle cannot say: whether
// it is printing, which device measures (in print preview the printer measures and the screen shows), and the
// operations that preview or a test replaces.
class CDC {
 public:
  explicit CDC(HDC dc) : output_(dc), attribute_(dc) {}
  CDC(HDC output, HDC attribute) : output_(output), attribute_(attribute) {}
  virtual ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC hdc() const { return output_; }
  operator HDC() const { return output_; }
  HDC attribute_hdc() const { return attribute_; }

  bool IsPrinting() const { return printing_; }
  void SetPrinting(bool printing) { printing_ = printing; }

  // Of the measuring device.
  virtual int GetDeviceCaps(int index) const;
  virtual int Escape(int escape, int input_size, const void* input, void* output);

  // The mapping, set on both devices. Each answers the previous value.
  virtual int SetMapMode(int mode);
  virtual CPoint SetWindowOrg(CPoint origin);
  virtual CSize SetWindowExt(CSize extent);
  virtual CPoint SetViewportOrg(CPoint origin);
  virtual CSize SetViewportExt(CSize extent);

  // By the measuring device's mapping.
  CPoint LPtoDP(CPoint point) const;
  CPoint DPtoLP(CPoint point) const;
  CRect LPtoDP(const CRect& rect) const;
  CRect DPtoLP(const CRect& rect) const;
  void DPtoLP(std::span<CRect> rects) const;  // In one call, since each is a trip into the system.

  CRect GetClipBox() const;
  void FillSolidRect(const CRect& rect, COLORREF colour);
  void Draw3dRect(const CRect& rect, COLORREF top_left, COLORREF bottom_right);

 private:
  template <class Value, class Setter>
  Value SetOnBoth(Setter set, int x, int y);

  HDC output_;
  HDC attribute_;
  bool printing_ = false;
};

// Gives a context the font, pen, brush, colours and modes that a new one starts with, for drawing that must look the
// same whatever was drawn before it. The mapping and the clipping stay.
void SelectDefaultState(HDC dc);

// The client area of a window, or the screen for a null window.
class CClientDC : public CDC {
 public:
  explicit CClientDC(HWND window) : CDC(GetDC(window)), window_(window) {}
  ~CClientDC() override { ReleaseDC(window_, hdc()); }

 private:
  HWND window_;
};

// The context of a paint message.
class CPaintDC : private PAINTSTRUCT, public CDC {
 public:
  explicit CPaintDC(HWND window) : PAINTSTRUCT{}, CDC(BeginPaint(window, this)), window_(window) {}
  ~CPaintDC() override { EndPaint(window_, this); }

  using CDC::hdc;

 private:
  HWND window_;
};
