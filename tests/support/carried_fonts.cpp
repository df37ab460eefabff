/*
 * Makes test fonts: a copy of an installed font's file under another family name, and the stream
 * in which a form carries such a file. The file is read through GDI and renamed in place, then
 * scrambled and wrapped in records. A last function counts the font files found beside the running
 * program.
 */
#include "support/carried_fonts.h"

#include <algorithm>

#include "framework/base/module.h"
#include "framework/gdi/device_context.h"
#include "model/fonts/embedded_fonts.h"
#include "support/files.h"
#include "support/record_bytes.h"

namespace {

constexpr RecordTag kFontGroup = 'a';
constexpr RecordTag kDescriptionRecord = 0x81;
constexpr RecordTag kInstallVisibleRecord = 0x82;
constexpr size_t kDescriptionHeadSize = 28;

}  // namespace

Bytes MakeCarriedFontFile(std::string_view family) {
  const CClientDC screen(nullptr);
  const CFont font(CreateFontA(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, kCarriedFaceTwin));
  const SelectScope selection(screen, font);
  // Without a buffer the call only tells the size of the selected font's file; the second call
  // fills the bytes.
  Bytes file(GetFontData(screen, 0, 0, nullptr, 0));
  GetFontData(screen, 0, 0, file.data(), file.size());

  const std::string_view old_name = "Liberation";
  // With a step of 2 the match starts on the low byte of the first letter and leaves the bytes
  // between the letters alone. The new letters take exactly the room of the old, so nothing in the
  // file shifts; `family` needs at least ten of them.
  for (const size_t step : {1, 2}) {  // Names are there in 8 and in 16 bits.
    for (size_t at = 0; at + step * old_name.size() < file.size(); ++at) {
      size_t same = 0;
      while (same < old_name.size() && file[at + step * same] == old_name[same]) ++same;
      for (size_t i = 0; same == old_name.size() && i < same; ++i) file[at + step * i] = family[i];
    }
  }
  return file;
}

Bytes CarriedFontStream(const std::string& face, Bytes file, ByteSpan rest) {
  // `file` is the function's own copy, so the caller's bytes stay readable.
  ScrambleFontData(file);
  return WrittenBy([&](RECORDARCHIVE& records) {
    records.WriteTag(1);
    records.WriteGroup(kFontGroup, [&] {
      records.WriteRecord(kDescriptionRecord, [&] {
        records.WriteBytes(Bytes(kDescriptionHeadSize));
        records.Write<uint32_t>(face.size());
        records.WriteChars(face);
      });
      records.WriteValueRecord<uint8_t>(kInstallVisibleRecord, 1);
      records.WriteLongRecord(file);
    });
    records.WriteBytes(rest);
  });
}

size_t CountCarriedFontFiles() {
  const auto files = FilesIn(GetModuleDirectory());
  return std::count_if(files.begin(), files.end(), [](const std::string& name) { return name.starts_with("qlf"); });
}
