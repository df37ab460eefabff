#include "framework/ole/stored_presentation.h"

#include "framework/base/exception.h"
#include "framework/base/text.h"
#include "framework/io/archive.h"
#include "framework/io/compound_file.h"

namespace {

constexpr int kMostCacheStreams = 10;
constexpr int32_t kStandardFormat = -1;  // Other formats are stored by name.

// The classes of items that are nothing but a picture, which they hold as a picture file would.
constexpr CLSID kStaticMetafileClass = {0x315, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr CLSID kStaticDibClass = {0x316, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr size_t kPlaceableHeaderSize = 22;

template <class Reader>
std::optional<StoredPresentation> ReadStream(IStorage& storage, const std::string& name, Reader read) {
  if (!OpenStream(&storage, name)) return std::nullopt;
  try {
    CMemFile file(ReadWholeStream(&storage, name));
    CArchive archive(file, CArchive::Mode::Load);
    return read(archive);
  } catch (const CException&) {
    return std::nullopt;
  }
}

std::optional<StoredPresentation> ReadCacheEntry(CArchive& archive, DWORD aspect) {
  if (archive.Read<int32_t>() != kStandardFormat) return std::nullopt;
  const auto format = archive.Read<uint32_t>();
  archive.Skip(archive.Read<uint32_t>() - sizeof(uint32_t));  // The target device, whose size counts itself.
  if (archive.Read<uint32_t>() != aspect) return std::nullopt;
  archive.Skip(5 * sizeof(uint32_t));  // The index, the advise flags, a spare word and the extent.
  Bytes data = archive.ReadBytes(archive.Read<uint32_t>());

  if (data.empty()) return std::nullopt;
  if (format == CF_DIB) return StoredPresentation{CF_DIB, std::move(data)};
  // An enhanced metafile is stored as a plain one too.
  if (format != CF_METAFILEPICT && format != CF_ENHMETAFILE) return std::nullopt;
  return StoredPresentation{CF_METAFILEPICT, std::move(data)};
}

std::optional<StoredPresentation> ReadStaticPicture(IStorage& storage) {
  CLSID class_id = CLSID_NULL;
  ReadClassStg(&storage, &class_id);
  const bool is_dib = class_id == kStaticDibClass;
  if (!is_dib && class_id != kStaticMetafileClass) return std::nullopt;
  return ReadStream(storage, "CONTENTS", [&](CArchive& archive) {
    archive.Skip(is_dib ? sizeof(BITMAPFILEHEADER) : kPlaceableHeaderSize);
    return StoredPresentation{is_dib ? CLIPFORMAT{CF_DIB} : CLIPFORMAT{CF_METAFILEPICT},
                              archive.ReadBytes(archive.Remaining())};
  });
}

}  // namespace

std::optional<StoredPresentation> ReadStoredPresentation(IStorage& storage, DWORD aspect) {
  const auto read_entry = [aspect](CArchive& archive) { return ReadCacheEntry(archive, aspect); };
  for (int number = 0; number < kMostCacheStreams; ++number) {
    if (auto picture = ReadStream(storage, PrintText("\2OlePres%03d", number), read_entry)) return picture;
  }
  return ReadStaticPicture(storage);
}
