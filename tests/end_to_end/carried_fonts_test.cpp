// A form from the web may carry TrueType fonts, which are installed for the whole system while it is open.

#include "support/carried_fonts.h"

#include "framework/gdi/device_context.h"
#include "framework/io/compound_file.h"
#include "model/fonts/font_families.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"

namespace {

constexpr char kClaimedFace[] = "Claimed Face";
constexpr char kTwinInCapitals[] = "LIBERATION Mono";

// The file's first table claims one byte more than the file holds from its start on.
Bytes WithFirstTableOverrunning(Bytes file) {
  constexpr size_t kFirstOffset = 20;  // In the table directory, which follows the 12 bytes of the file's header.
  constexpr size_t kFirstLength = 24;
  uint32_t offset = 0;
  for (size_t i = 0; i < 4; ++i) offset = offset << 8 | file[kFirstOffset + i];
  const uint32_t length = file.size() - offset + 1;
  for (size_t i = 0; i < 4; ++i) file[kFirstLength + i] = uint8_t(length >> (24 - 8 * i));
  return file;
}

class CarriedFonts : public BrowserTest {
 protected:
  // A form whose one label is in `face`; it carries `font_file` for that face unless the file is empty.
  std::string WriteForm(const std::string& face, Bytes font_file = {}) {
    const std::string path = folder_ / ("form" + std::to_string(++forms_) + ".vlm");
    FormBuilder form;
    form.Label("Quartz jigs 0123", {720, 720, 7200, 1440}).Font(face, 24);
    form.Save(path);
    if (!font_file.empty()) {
      const ComPtr<IStorage> file = OpenCompoundFile(path);
      WriteWholeStream(file, "EmbeddedFontStream", CarriedFontStream(face, std::move(font_file)));
      file->Commit(STGC_DEFAULT);
    }
    return path;
  }

  static bool IsListed(const std::string& face) { return FindFontFamily(CClientDC(nullptr), face).has_value(); }

  int forms_ = 0;
};

TEST_F(CarriedFonts, ASoundFontDrawsItsTextWhileItsFormIsOpen) {
  ASSERT_TRUE(browser_->Open(WriteForm(kCarriedFaceTwin)));
  const Picture in_the_twin = Picture::Of(browser_->view());

  ASSERT_TRUE(browser_->Open(WriteForm(kCarriedFace, MakeCarriedFontFile())));
  EXPECT_EQ(CountCarriedFontFiles(), 2u);
  EXPECT_TRUE(IsListed(kCarriedFace));
  EXPECT_TRUE(Picture::Of(browser_->view()) == in_the_twin);

  browser_->ClosePage();
  EXPECT_EQ(CountCarriedFontFiles(), 0u);
  EXPECT_FALSE(IsListed(kCarriedFace));
  Restart();  // Forgets how text in the face was measured.
  ASSERT_TRUE(browser_->Open(WriteForm(kCarriedFace)));
  EXPECT_FALSE(Picture::Of(browser_->view()) == in_the_twin);
}

// Windows would list such a font under the family in its file, take it into the family that it has in another case, or
// read its tables past the end of the file.
TEST_F(CarriedFonts, AFontThatIsNotWhatItsFormStatesIsNotInstalled) {
  for (const auto& [face, file] :
       {std::pair<std::string, Bytes>(kClaimedFace, MakeCarriedFontFile()),
        std::pair<std::string, Bytes>(kCarriedFace, WithFirstTableOverrunning(MakeCarriedFontFile())),
        std::pair<std::string, Bytes>(kTwinInCapitals, MakeCarriedFontFile(kTwinInCapitals))}) {
    SCOPED_TRACE(face);
    ASSERT_TRUE(browser_->Open(WriteForm(face)));
    const Picture substituted = Picture::Of(browser_->view());
    ASSERT_TRUE(browser_->Open(WriteForm(face, file)));
    EXPECT_EQ(CountCarriedFontFiles(), 0u);
    EXPECT_FALSE(IsListed(kCarriedFace));
    EXPECT_FALSE(IsListed(kClaimedFace));
    EXPECT_TRUE(Picture::Of(browser_->view()) == substituted);
    browser_->ClosePage();
  }
}

}  // namespace
