#include "model/fonts/embedded_fonts.h"

#include <gmock/gmock.h>

#include "framework/gdi/device_context.h"
#include "framework/io/compound_file.h"
#include "model/fonts/font_families.h"
#include "support/carried_fonts.h"
#include "support/files.h"

namespace {

// The stream ends in the middle of a second font.
ComPtr<IStorage> MakeFormCarrying(const std::string& face, Bytes file) {
  const ComPtr<IStorage> root = CreateTemporaryStorage();
  WriteWholeStream(root, "EmbeddedFontStream", CarriedFontStream(face, std::move(file), FromHex("61 FD FF FF FF 7F")));
  return root;
}

TEST(EmbeddedFonts, FaceIsInstalledWhileAnyFormNeedsIt) {
  const ComPtr<IStorage> form = MakeFormCarrying(kCarriedFace, MakeCarriedFontFile());
  CEmbeddedFontList first;
  CEmbeddedFontList second;
  first.Load(*form);
  second.Load(*form);
  EXPECT_EQ(CountCarriedFontFiles(), 2u);
  first.ReleaseAll();
  EXPECT_TRUE(FindFontFamily(CClientDC(nullptr), kCarriedFace));
  second.ReleaseAll();
  EXPECT_EQ(GetInstalledFonts().Find(kCarriedFace), nullptr);
  EXPECT_EQ(CountCarriedFontFiles(), 0u);
}

TEST(EmbeddedFonts, DamagedOrPresentFaceLeavesNoFiles) {
  CEmbeddedFontList fonts;
  fonts.Load(*MakeFormCarrying("Broken", Bytes(37, 'x')));
  fonts.Load(*MakeFormCarrying("Arial", Bytes(37, 'x')));
  EXPECT_FALSE(GetInstalledFonts().Find("Broken")->IsInstalled());
  EXPECT_TRUE(GetInstalledFonts().Find("Arial")->IsInstalled());
  EXPECT_EQ(CountCarriedFontFiles(), 0u);
}

}  // namespace
