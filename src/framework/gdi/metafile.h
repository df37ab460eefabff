#pragma once

#include <windows.h>

#include "framework/io/file.h"

// Empty for a handle that is not a metafile's.
inline Bytes GetMetafileBits(HMETAFILE metafile) {
  Bytes bits(GetMetaFileBitsEx(metafile, 0, nullptr));
  bits.resize(bits.empty() ? 0 : GetMetaFileBitsEx(metafile, bits.size(), bits.data()));
  return bits;
}
