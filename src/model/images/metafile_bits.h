#pragma once

#include <windows.h>

#include "framework/base/handle.h"
#include "framework/io/file.h"

using UniqueMetafile = UniqueHandle<HMETAFILE, ::DeleteMetaFile>;

// The two types that a METAHEADER may give.
inline constexpr WORD kMemoryMetafile = 1;
inline constexpr WORD kDiskMetafile = 2;

// A metafile made from bits that are not to be trusted; null if they are damaged. GDI believes every count in a record,
// so these are checked first. Printer escapes, and records that would undo the caller's SaveDC, are left out.
UniqueMetafile MakeCheckedMetafile(ByteSpan bits);
