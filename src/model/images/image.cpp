/*
 * Moves an image's data between memory, a stream of its own and the records of a form, and draws
 * the text that replaces an image. Stream and record share one layout, a 32-bit size followed by
 * the bytes. Streams go through the virtual `WriteData` and `ReadData`, which a derived class may
 * replace, while `WriteRecord` keeps to the base layout.
 */
#include "model/images/image.h"

#include "framework/base/exception.h"
#include "framework/base/text.h"
#include "framework/io/compound_file.h"
#include "model/drawing/draw_context.h"
#include "model/drawing/far_geometry.h"
#include "model/fonts/font_pool.h"
#include "model/images/image_list.h"
#include "model/records/record_archive.h"
#include "resources/drawing_ids.h"

namespace {

constexpr RecordTag kIdRecord = 0x80;
constexpr CHARFORMAT kExcuseFormat{.size = 200};

}  // namespace

// The id is written as a signed number, so 0xFFFFFFFF gives the name "-1". Loading and saving both
// rely on this name.
std::string IMAGE::GetStreamName() const { return std::to_string(static_cast<int32_t>(id_)); }

bool IMAGE::LoadData(IStorage* storage) {
  const ComPtr<IStream> stream = OpenStream(storage, GetStreamName());
  if (stream) ReadFromStream(*stream);
  return stream != nullptr;
}

void IMAGE::ReadFromStream(IStream& stream) {
  CMemFile file(ReadWholeStream(stream));
  CArchive archive(file, CArchive::Mode::Load);
  ReadData(archive);
}

std::span<const uint8_t> IMAGE::FetchData() {
  // An image that no list owns answers just what it has in memory.
  if (list_) list_->LoadData(*this);
  return data_;
}

bool IMAGE::SaveData(IStorage* storage) const {
  ComPtr<IStream> stream = CreateStream(storage, GetStreamName());
  if (!stream) return false;
  try {
    COleStreamFile file(std::move(stream));
    CArchive archive(file, CArchive::Mode::Store);
    WriteData(archive);
    // Closed inside the `try`, so that a file error raised while closing also becomes false.
    archive.Close();
    return true;
  } catch (const CFileException&) {
    return false;
  }
}

void IMAGE::WriteData(CArchive& archive) const {
  archive.Write<uint32_t>(GetDataSize());
  archive.WriteBytes(data_);
}

void IMAGE::ReadData(CArchive& archive) { data_ = archive.ReadBytes(archive.Read<uint32_t>()); }

void IMAGE::WriteRecord(RECORDARCHIVE& records, uint8_t group_tag) const {
  records.WriteGroup(group_tag, [&] {
    records.WriteValueRecord<uint32_t>(kIdRecord, id_);
    records.WriteTag(kLongRecord);
    // The length includes the size field that `WriteData` puts before the bytes: 100 bytes of data
    // make 104.
    records.Write<uint32_t>(sizeof(uint32_t) + GetDataSize());
    // Called by its class name to pass over any override, whose output might not fit the length
    // just written.
    IMAGE::WriteData(records.archive());
  });
}

void IMAGE::WriteListRecord(RECORDARCHIVE& records) const {
  records.WriteValueRecord<uint32_t>(static_cast<RecordTag>(GetTypeCode()), id_);
}

void DrawImageExcuse(DRAWCONTEXT& context, const CRect& rect, UINT text_id) {
  if (!FitsGdi(rect.TopLeft())) return;  // Written from there, it cannot reach the page.
  const PooledFontScope font(context, kExcuseFormat);
  const BkModeScope transparent(context.GetDC(), TRANSPARENT);
  // `DrawTextA` takes a rectangle it may change, hence the copy.
  CRect place = rect;
  DrawTextA(context.GetDC(), LoadText(text_id).c_str(), -1, &place, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
}

void DrawMissingImage(DRAWCONTEXT& context, const CRect& rect) {
  DrawImageExcuse(context, rect, IDS_CANNOT_LOAD_IMAGE);
}

bool PutOnClipboard(UINT format, UniqueGlobal block) {
  if (!block || !SetClipboardData(format, block)) return false;
  // After success the system owns the block, so it must not be freed here; on failure `block`
  // still owns it.
  block.release();
  return true;
}
