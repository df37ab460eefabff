#include "model/fonts/embedded_fonts.h"

#include <gmock/gmock.h>

#include "framework/gdi/device_context.h"
#include "framework/io/compound_file.h"
#include "model/fonts/font_families.h"
#include "support/carried_fonts.h"
#include "support/files.h"
#include "support/font_files.h"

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

// The carried font with the names of a regular face of `family`, whose full name is `full_name`.
Bytes FontNamed(const std::wstring& family, const std::wstring& full_name) {
  std::vector<FontName> names = RegularNames(family);
  names.back().text = full_name;
  return WithFontTable(MakeCarriedFontFile(), "name", MakeNameTable(names));
}

// Windows matches a font's full name as a face too, so one that adds a style must not be a face that Windows has.
TEST(EmbeddedFonts, AFullNameWithAStyleIsNoFaceThatWindowsHas) {
  const std::wstring face = L"Vellumtest Mono";
  CEmbeddedFontList bold;
  bold.Load(*MakeFormCarrying("Vellumtest Mono Bold", FontNamed(L"Vellumtest Mono Bold", L"Vellumtest Mono Bold")));
  ASSERT_TRUE(GetInstalledFonts().Find("Vellumtest Mono Bold")->IsInstalled());

  CEmbeddedFontList regular;
  regular.Load(*MakeFormCarrying(kCarriedFace, FontNamed(face, face + L" Bold")));
  EXPECT_FALSE(GetInstalledFonts().Find(kCarriedFace)->IsInstalled());
  regular.ReleaseAll();
  regular.Load(*MakeFormCarrying(kCarriedFace, FontNamed(face, face + L" Italic")));
  EXPECT_TRUE(GetInstalledFonts().Find(kCarriedFace)->IsInstalled());
}

}  // namespace
