#pragma once

#include <windows.h>

// A shared brush for the colours of the system's default palette and for the other colours used lately: a page fills
// many fields in a few colours. A brush is given back once for each time that it was got.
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
