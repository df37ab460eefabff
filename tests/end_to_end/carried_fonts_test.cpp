// A form from the web may carry TrueType fonts, which are installed for the whole system while it is open.

#include "support/carried_fonts.h"

#include <functional>

#include "framework/base/text.h"
#include "framework/gdi/device_context.h"
#include "framework/io/compound_file.h"
#include "model/fonts/font_families.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"
#include "support/font_files.h"

namespace {

constexpr char kClaimedFace[] = "Claimed Face";
constexpr char kTwinInCapitals[] = "LIBERATION Mono";
constexpr char kOtherFace[] = "Evil Face Qz";
constexpr uint16_t kMacintoshRoman = 0;
constexpr uint16_t kUnicode2 = 3;
constexpr uint16_t kNoLanguage = 0;

// The carried font with the names of a regular face of `family` in German only, followed by `more`.
Bytes WithGermanNames(const std::wstring& family, std::vector<FontName> more) {
  std::vector<FontName> names = RegularNames(family);
  for (FontName& name : names) name.language = kGerman;
  names.insert(names.end(), more.begin(), more.end());
  return WithFontTable(MakeCarriedFontFile(), "name", MakeNameTable(names));
}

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
  static constexpr CRect kEntry{720, 720, 7200, 1440};

  // A form whose one label is in `face`; it carries `font_file` for that face unless the file is empty.
  std::string WriteForm(const std::string& face, Bytes font_file = {}) {
    FormBuilder form;
    form.Label("Quartz jigs 0123", {720, 720, 7200, 1440}).Font(face, 24);
    return Save(form, face, std::move(font_file));
  }

  // A form with a label in `face` and one in `other_face`; it carries `font_file` for `face` unless the file is empty.
  std::string WriteFormOfTwoFaces(const std::string& face, const std::string& other_face, Bytes font_file = {}) {
    FormBuilder form;
    form.Label("Quartz jigs 0123", {720, 720, 7200, 1440}).Font(face, 24);
    form.Label("Quartz jigs 0123", {720, 2160, 7200, 2880}).Font(other_face, 24);
    return Save(form, face, std::move(font_file));
  }

  // The form of `WriteForm` with a text field below its label, in which the user types.
  std::string WriteFormWithField(const std::string& face, Bytes font_file = {}) {
    FormBuilder form;
    form.Text("entry", kEntry).Font(face, 24);
    form.Label("Quartz jigs 0123", {720, 2160, 7200, 2880}).Font(face, 24);
    return Save(form, face, std::move(font_file));
  }

  // The page of the form once the user has typed into its field and left it, without the caret, which blinks.
  Picture TypedInto(const std::string& path) {
    EXPECT_TRUE(browser_->Open(path));
    browser_->ClickPage(kEntry.CenterPoint());
    Type("Quartz jigs 0123\t");
    HideCaret(nullptr);
    Picture shown = Picture::Of(browser_->view());
    ExpectMessage("Do you want to save information entered on the form?", IDNO);
    browser_->ClosePage();
    return shown;
  }

  static bool IsListed(const std::string& face) { return FindFontFamily(CClientDC(nullptr), face).has_value(); }

  // Saves the form; it carries `font_file` for `face` unless the file is empty.
  std::string Save(FormBuilder& form, const std::string& face, Bytes font_file) {
    const std::string path = folder_ / ("form" + std::to_string(++forms_) + ".vlm");
    form.Save(path);
    if (!font_file.empty()) {
      const ComPtr<IStorage> file = OpenCompoundFile(path);
      WriteWholeStream(file, "EmbeddedFontStream", CarriedFontStream(face, std::move(font_file)));
      file->Commit(STGC_DEFAULT);
    }
    return path;
  }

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
  ASSERT_TRUE(browser_->Open(WriteForm(kCarriedFace)));
  EXPECT_FALSE(Picture::Of(browser_->view()) == in_the_twin);
}

// Text in a face is measured with the font that Windows has for it at the time: the substitute before a form brings
// the face along, and again after that form has closed.
TEST_F(CarriedFonts, TextIsSpacedByTheFontThatWindowsHasForItsFace) {
  const std::string carried = WriteFormWithField(kCarriedFace, MakeCarriedFontFile());
  const std::string substituted = WriteFormWithField(kCarriedFace);
  for (const auto& [first, second] : {std::pair(substituted, carried), std::pair(carried, substituted)}) {
    SCOPED_TRACE(second == carried ? "carried after substituted" : "substituted after carried");
    Restart();
    const Picture fresh = TypedInto(second);
    Restart();
    TypedInto(first);
    EXPECT_TRUE(TypedInto(second) == fresh);
  }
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

// The system's font code trusts the tables of a font, and such fonts end the browser as they are installed or drawn.
TEST_F(CarriedFonts, AFontWithMissingOrDamagedTablesIsNotInstalled) {
  const auto damaged = [](std::function<void(Bytes&)> damage) {
    Bytes file = MakeCarriedFontFile();
    damage(file);
    return file;
  };
  std::vector<FontName> without_style = RegularNames(ToWide(kCarriedFace));
  without_style.erase(without_style.begin() + 1);
  const std::vector<std::pair<const char*, Bytes>> fonts = {
      {"no OS/2 table", damaged([](Bytes& file) { RenameFontTable(file, "OS/2", "OS/3"); })},
      {"no style name", WithFontTable(MakeCarriedFontFile(), "name", MakeNameTable(without_style))},
      {"a changed tag", damaged([](Bytes& file) { RenameFontTable(file, "hmtx", "hmtX"); })},
      {"a directory entry past the end", damaged([](Bytes& file) {
         SetFontTableLength(file, "post", file.size() - FindFontTable(file, "post").offset + 1);
       })},
      {"no character map and the maximum profile moved by a byte", damaged([](Bytes& file) {
         RenameFontTable(file, "cmap", "cmaq");
         MoveFontTable(file, "maxp", 1);
       })},
  };
  ASSERT_TRUE(browser_->Open(WriteForm(kCarriedFace)));
  const Picture substituted = Picture::Of(browser_->view());
  browser_->ClosePage();
  for (const auto& [damage, file] : fonts) {
    SCOPED_TRACE(damage);
    ASSERT_TRUE(browser_->Open(WriteForm(kCarriedFace, file)));
    EXPECT_EQ(CountCarriedFontFiles(), 0u);
    EXPECT_FALSE(IsListed(kCarriedFace));
    EXPECT_TRUE(Picture::Of(browser_->view()) == substituted);
    browser_->ClosePage();
  }
}

// Windows lists a font without a family name in the user's language under the family names of the other platforms,
// and takes its full and typographic names for faces too: text in that other face would be drawn with the carried font.
TEST_F(CarriedFonts, AFontThatNamesAnotherFaceAnywhereIsNotInstalled) {
  const std::wstring face = ToWide(kCarriedFace);
  const std::wstring other = ToWide(kOtherFace);
  std::vector<FontName> full_name_of_other = RegularNames(face);
  full_name_of_other.back().text = other;
  const std::vector<std::pair<const char*, Bytes>> fonts = {
      {"a Macintosh family",
       WithGermanNames(face, {{kMacintoshPlatform, kMacintoshRoman, kNoLanguage, kFamilyNameId, other}})},
      {"a Unicode family", WithGermanNames(face, {{kUnicodePlatform, kUnicode2, kNoLanguage, kFamilyNameId, other}})},
      {"a full name", WithFontTable(MakeCarriedFontFile(), "name", MakeNameTable(full_name_of_other))},
      {"a typographic family",
       WithGermanNames(face, {{kWindowsPlatform, kWindowsUnicode, kEnglish, kTypographicFamilyId, other}})},
      {"a family of weight, width and slope",
       WithGermanNames(face, {{kWindowsPlatform, kWindowsUnicode, kEnglish, kWeightWidthSlopeFamilyId, other}})},
  };
  ASSERT_TRUE(browser_->Open(WriteFormOfTwoFaces(kCarriedFace, kOtherFace)));
  const Picture substituted = Picture::Of(browser_->view());
  browser_->ClosePage();
  for (const auto& [name, file] : fonts) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(browser_->Open(WriteFormOfTwoFaces(kCarriedFace, kOtherFace, file)));
    EXPECT_EQ(CountCarriedFontFiles(), 0u);
    EXPECT_FALSE(IsListed(kOtherFace));
    EXPECT_TRUE(Picture::Of(browser_->view()) == substituted);
    browser_->ClosePage();
  }
}

}  // namespace
