#pragma once

#include <windows.h>

// A shared brush for the colours of the system's default palette, a new one for any other.
HBRUSH GetCachedSolidBrush(COLORREF colour);
void ReleaseCachedSolidBrush(HBRUSH brush);

void FreeSolidBrushCache();

// Holds a brush from the cache for as long as it lives.
class SolidBrush {
 public:
  explicit SolidBrush(COLORREF colour) : brush_(GetCachedSolidBrush(colour)) {}
  ~SolidBrush() { ReleaseCachedSolidBrush(brush_); }
  SolidBrush(const SolidBrush&) = delete;
  SolidBrush& operator=(const SolidBrush&) = delete;

  operator HBRUSH() const { return brush_; }

 private:
  HBRUSH brush_;
};
