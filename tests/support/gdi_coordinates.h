#pragma once

#include <windows.h>

#include <memory>
#include <vector>

class ImportPatch;

// For as long as it lives, notes the coordinates that a module, by default this program, hands to the GDI functions
// that draw, clip or test visibility. Windows 95 keeps them in 16 bits and wraps one beyond them around.
class GdiCoordinateWatch {
 public:
  explicit GdiCoordinateWatch(HMODULE module = GetModuleHandle(nullptr));
  ~GdiCoordinateWatch();
  GdiCoordinateWatch(const GdiCoordinateWatch&) = delete;
  GdiCoordinateWatch& operator=(const GdiCoordinateWatch&) = delete;

  // The largest size of a coordinate since the watch began.
  int farthest() const;

 private:
  std::vector<std::unique_ptr<ImportPatch>> patches_;
};
