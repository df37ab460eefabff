#pragma once

#include <optional>

#include "framework/io/storage.h"

// The picture of itself that an embedded item keeps in its storage, so that it can be shown without its application.
struct StoredPresentation {
  CLIPFORMAT format;  // CF_METAFILEPICT for the bits of a metafile, CF_DIB for a packed DIB.
  Bytes data;         // Unchecked.
};

// None when the storage has no picture in that aspect. OLE's own cache would believe whatever the streams claim.
std::optional<StoredPresentation> ReadStoredPresentation(IStorage& storage, DWORD aspect);
