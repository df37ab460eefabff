#include "model/fonts/embedded_fonts.h"

#include <gmock/gmock.h>

#include "framework/base/module.h"
#include "framework/gdi/device_context.h"
#include "framework/io/compound_file.h"
#include "model/fonts/font_families.h"
#include "support/files.h"
#include "support/record_bytes.h"

namespace {

constexpr char kFace[] = "Vellumtest Mono";

// The file of an installed face, under a name that is not installed.
Bytes MakeFontFile() {
  const CClientDC screen(nullptr);
  const CFont font(CreateFontA(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Liberation Mono"));
  const SelectScope selection(screen, font);
  Bytes file(GetFontData(screen, 0, 0, nullptr, 0));
  GetFontData(screen, 0, 0, file.data(), file.size());

  const std::string_view old_name = "Liberation";
  for (const size_t step : {1, 2}) {  // Names are there in 8 and in 16 bits.
    for (size_t at = 0; at + step * old_name.size() < file.size(); ++at) {
      size_t same = 0;
      while (same < old_name.size() && file[at + step * same] == old_name[same]) ++same;
      for (size_t i = 0; same == old_name.size() && i < same; ++i) file[at + step * i] = kFace[i];
    }
  }
  return file;
}

// The stream ends in the middle of a second font.
ComPtr<IStorage> MakeFormCarrying(const std::string& face, Bytes file) {
  ScrambleFontData(file);
  const Bytes stream = WrittenBy([&](RECORDARCHIVE& records) {
    records.WriteTag(1);
    records.WriteGroup('a', [&] {
      records.WriteRecord(0x81, [&] {
        records.WriteBytes(Bytes(28));
        records.Write<uint32_t>(face.size());
        records.WriteChars(face);
      });
      records.WriteValueRecord<uint8_t>(0x82, 1);
      records.WriteLongRecord(file);
    });
    records.WriteBytes(FromHex("61 FD FF FF FF 7F"));
  });
  const ComPtr<IStorage> root = CreateTemporaryStorage();
  WriteWholeStream(root, "EmbeddedFontStream", stream);
  return root;
}

size_t CountFontFiles() {
  const auto files = FilesIn(GetModuleDirectory());
  return std::count_if(files.begin(), files.end(), [](const std::string& name) { return name.starts_with("qlf"); });
}

TEST(EmbeddedFonts, FaceIsInstalledWhileAnyFormNeedsIt) {
  const ComPtr<IStorage> form = MakeFormCarrying(kFace, MakeFontFile());
  CEmbeddedFontList first;
  CEmbeddedFontList second;
  first.Load(*form);
  second.Load(*form);
  EXPECT_EQ(CountFontFiles(), 2u);
  first.ReleaseAll();
  EXPECT_TRUE(FindFontFamily(CClientDC(nullptr), kFace));
  second.ReleaseAll();
  EXPECT_EQ(GetInstalledFonts().Find(kFace), nullptr);
  EXPECT_EQ(CountFontFiles(), 0u);
}

TEST(EmbeddedFonts, DamagedOrPresentFaceLeavesNoFiles) {
  CEmbeddedFontList fonts;
  fonts.Load(*MakeFormCarrying("Broken", Bytes(37, 'x')));
  fonts.Load(*MakeFormCarrying("Arial", Bytes(37, 'x')));
  EXPECT_FALSE(GetInstalledFonts().Find("Broken")->IsInstalled());
  EXPECT_TRUE(GetInstalledFonts().Find("Arial")->IsInstalled());
  EXPECT_EQ(CountFontFiles(), 0u);
}

}  // namespace
