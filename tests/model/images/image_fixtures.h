#pragma once

#include <cstring>

#include "model/images/metafile_bits.h"
#include "model/objects/object_fixtures.h"

// A packed DIB of the header and the bytes that follow it.
inline Bytes MakeDib(BITMAPINFOHEADER header, const Bytes& rest) {
  header.biSize = sizeof header;
  header.biPlanes = 1;
  Bytes dib(sizeof header + rest.size());
  std::memcpy(dib.data(), &header, sizeof header);
  std::copy(rest.begin(), rest.end(), dib.begin() + sizeof header);
  return dib;
}

inline BITMAPINFOHEADER DibHeader(int width, int height, WORD depth, DWORD compression = BI_RGB, DWORD colours = 0) {
  return {0, width, height, 0, depth, compression, 0, 0, 0, colours, 0};
}

// One pixel wide: red above blue.
inline Bytes MakeRedOverBlueDib() { return MakeDib(DibHeader(1, 2, 24), {0xFF, 0, 0, 0, 0, 0, 0xFF, 0}); }

// A square whose left half is red, followed by whatever `record_more` draws.
template <class Record = void (*)(HDC)>
Bytes MakeHalfRedMetafile(Record record_more = [](HDC) {}) {
  const HDC dc = CreateMetaFileA(nullptr);
  SetWindowExtEx(dc, 100, 100, nullptr);
  const CBrush red(CreateSolidBrush(kRed));
  SelectObject(dc, red);
  PatBlt(dc, 0, 0, 50, 100, PATCOPY);
  record_more(dc);
  const UniqueMetafile metafile(CloseMetaFile(dc));
  Bytes bits(GetMetaFileBitsEx(metafile, 0, nullptr));
  GetMetaFileBitsEx(metafile, bits.size(), bits.data());
  return bits;
}
