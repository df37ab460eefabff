#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/base/geometry.h"
#include "framework/gdi/gdi_objects.h"

// Pixels that can be drawn on, read and saved. They start out white.
class Picture {
 public:
  explicit Picture(CSize size) : size_(size), dc_(CreateCompatibleDC(nullptr)) {
    const BITMAPINFO info{Header(), {}};
    bitmap_.reset(CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0));
    SelectObject(dc_, bitmap_);
    PatBlt(dc_, 0, 0, size.cx, size.cy, WHITENESS);
  }

  // What the screen shows of a window's client area.
  static Picture Of(HWND window) {
    CRect client;
    GetClientRect(window, &client);
    Picture picture(client.Size());
    const HDC shown = GetDCEx(window, nullptr, DCX_CACHE);
    BitBlt(picture.dc(), 0, 0, client.Width(), client.Height(), shown, 0, 0, SRCCOPY);
    ReleaseDC(window, shown);
    return picture;
  }

  HDC dc() const { return dc_; }
  CSize size() const { return size_; }

  COLORREF At(int x, int y) const {
    if (!CRect({}, size_).PtInRect({x, y})) return CLR_INVALID;
    GdiFlush();
    const uint32_t pixel = pixels_[y * size_.cx + x];
    return RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
  }

  int Count(COLORREF colour, const CRect& area) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) count += At(x, y) == colour;
    }
    return count;
  }

  // The smallest rectangle around everything of that colour; empty when there is nothing.
  CRect ExtentOf(COLORREF colour) const {
    CRect extent;
    for (int y = 0; y < size_.cy; ++y) {
      for (int x = 0; x < size_.cx; ++x) {
        if (At(x, y) == colour) extent = extent | CRect(x, y, x + 1, y + 1);
      }
    }
    return extent;
  }

  bool operator==(const Picture& other) const {
    GdiFlush();
    return size_ == other.size_ && std::equal(pixels_, pixels_ + size_.cx * size_.cy, other.pixels_,
                                              [](uint32_t a, uint32_t b) { return ((a ^ b) & 0xFFFFFF) == 0; });
  }

  // As a .bmp file.
  bool Save(const std::string& path) const {
    const BITMAPINFOHEADER header = Header();
    const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof header;
    const BITMAPFILEHEADER file_header{MAKEWORD('B', 'M'), offset + header.biSizeImage, 0, 0, offset};
    const UniqueHandle<std::FILE*, std::fclose> file(std::fopen(path.c_str(), "wb"));
    GdiFlush();
    // Viewers would take the unused byte for opacity.
    std::for_each(pixels_, pixels_ + size_.cx * size_.cy, [](uint32_t& pixel) { pixel |= 0xFF000000; });
    return file && std::fwrite(&file_header, sizeof file_header, 1, file) &&
           std::fwrite(&header, sizeof header, 1, file) && std::fwrite(pixels_, header.biSizeImage, 1, file);
  }

 private:
  BITMAPINFOHEADER Header() const {
    const DWORD bytes = size_.cx * size_.cy * sizeof *pixels_;
    return {sizeof(BITMAPINFOHEADER), size_.cx, -size_.cy, 1, 32, BI_RGB, bytes, 0, 0, 0, 0};
  }

  CSize size_;
  CBitmap bitmap_;  // Outlives the context that it is selected into.
  UniqueDC dc_;
  uint32_t* pixels_ = nullptr;
};
