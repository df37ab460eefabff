#include "model/fonts/embedded_fonts.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "framework/base/exception.h"
#include "framework/base/process_wide.h"
#include "framework/base/text.h"
#include "framework/gdi/device_context.h"
#include "framework/io/compound_file.h"
#include "framework/io/path.h"
#include "model/fonts/font_cache.h"
#include "model/fonts/font_families.h"
#include "model/fonts/font_pool.h"
#include "model/fonts/true_type_check.h"
#include "model/records/record_archive.h"

namespace {

constexpr RecordTag kFontGroup = 'a';
constexpr RecordTag kDescriptionRecord = 0x81;
constexpr RecordTag kInstallVisibleRecord = 0x82;
constexpr RecordTag kInstallHiddenRecord = 0x83;

// Part of the file format, not a secret: it only keeps a font from being lifted out of a form as it is.
constexpr std::array<uint8_t, 16> kScrambleKey{0x56, 0x9C, 0x3E, 0xA1, 0x7B, 0xD4, 0x08, 0xE5,
                                               0x4C, 0xB2, 0x6F, 0x91, 0x2D, 0xF8, 0x13, 0xC7};

ProcessWide<CInstalledFontList> installed_fonts;
uint16_t next_file_number = 1;

// The path, without an extension, of a pair of font files that does not exist yet.
std::string MakeFileStem() {
  char program[MAX_PATH + 1] = {};
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  for (;;) {
    const std::string stem = FolderOf(program) + "\\qlf" + std::to_string(next_file_number++);
    const auto exists = [&](const char* extension) {
      return GetFileAttributesA((stem + extension).c_str()) != INVALID_FILE_ATTRIBUTES;
    };
    if (!exists(".ttf") && !exists(".fot") && !exists(".ttr") && !exists(".for")) return stem;
  }
}

// Our own text is measured and drawn anew, since a face may now be drawn in another font; other programs are told
// without waiting for them, since any of them may hang.
void AnnounceFontChange() {
  ForgetMeasuredFonts();
  ForgetPooledFonts();
  SendNotifyMessageA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
}

// Windows matches face names without regard to case, and would take a carried font of another case into the family
// that it has.
bool IsOnScreen(const std::string& face_name) {
  const std::optional<DeviceFont> font = FindFontFamily(CClientDC(nullptr), face_name);
  return font && EqualsNoCase(font->description.lfFaceName, face_name);
}

}  // namespace

void ScrambleBlock16(std::span<uint8_t> block) {
  for (size_t i = 0; i < std::min(block.size(), kScrambleKey.size()); ++i) block[i] ^= kScrambleKey[i];
}

void ScrambleFontData(std::span<uint8_t> data) {
  for (size_t offset = 0; offset < data.size(); offset += kScrambleKey.size()) ScrambleBlock16(data.subspan(offset));
}

CEmbeddedFont::~CEmbeddedFont() {
  if (resource_path_.empty()) return;
  RemoveFontResourceA(resource_path_.c_str());  // Its answer is not to be relied on.
  DeleteFiles();
  AnnounceFontChange();
}

void CEmbeddedFont::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kDescriptionRecord:
        records.ReadLength();
        records.Skip(offsetof(LOGFONTA, lfFaceName));  // The font file says all that again.
        face_name_ = records.ReadText(records.Read<uint32_t>()).substr(0, LF_FACESIZE - 1);
        return true;
      case kInstallVisibleRecord:
      case kInstallHiddenRecord:
        records.ReadLength();
        (tag == kInstallHiddenRecord ? install_hidden_ : install_visible_) = records.Read<uint8_t>() != 0;
        return true;
      case kLongRecord:
        data_ = records.ReadBytes(records.Read<uint32_t>());
        ScrambleFontData(data_);
        return true;
      default:
        return false;
    }
  });
}

void CEmbeddedFont::Install() {
  const Bytes data = std::exchange(data_, {});
  if (installed_) return;
  installed_ = IsOnScreen(face_name_) || ((install_visible_ || install_hidden_) && InstallFromFiles(data));
}

bool CEmbeddedFont::InstallFromFiles(std::span<const uint8_t> data) {
  if (!IsSoundFontOfFace(data, face_name_)) return false;
  // A full name that adds a style to the face could still be a face that Windows has.
  for (const std::string& full_name : ReadFullNames(data)) {
    if (!EqualsNoCase(full_name, face_name_) && IsOnScreen(full_name)) return false;
  }
  const std::string stem = MakeFileStem();
  font_path_ = stem + (install_hidden_ ? ".ttr" : ".ttf");
  resource_path_ = stem + (install_hidden_ ? ".for" : ".fot");
  try {
    CFile(font_path_, CFile::Mode::Create).Write(data.data(), data.size());
    if (CreateScalableFontResourceA(install_hidden_, resource_path_.c_str(), font_path_.c_str(), nullptr) &&
        AddFontResourceA(resource_path_.c_str()) > 0) {
      AnnounceFontChange();
      return true;
    }
  } catch (const CFileException&) {
    // Text in this face is shown in the one that Windows substitutes.
  }
  DeleteFiles();
  return false;
}

void CEmbeddedFont::DeleteFiles() {
  DeleteFileA(std::exchange(resource_path_, {}).c_str());
  DeleteFileA(std::exchange(font_path_, {}).c_str());
}

void CInstalledFontList::Add(std::unique_ptr<CEmbeddedFont> font) {
  CInstalledFont& entry = fonts_[font->GetFaceName()];
  if (entry.use_count++ > 0) return;
  entry.font = std::move(font);
  entry.font->Install();
}

void CInstalledFontList::Release(const std::string& face_name) {
  const auto found = fonts_.find(face_name);
  if (found != fonts_.end() && --found->second.use_count == 0) fonts_.erase(found);
}

const CEmbeddedFont* CInstalledFontList::Find(const std::string& face_name) const {
  const auto found = fonts_.find(face_name);
  return found != fonts_.end() ? found->second.font.get() : nullptr;
}

CInstalledFontList& GetInstalledFonts() { return installed_fonts.Get(); }

void ReleaseInstalledFonts() { installed_fonts.Release(); }

void CEmbeddedFontList::Load(IStorage& root) {
  // Most forms embed no font, and an exception for that would take longer than reading the form.
  const ComPtr<IStream> stream = OpenStream(&root, "EmbeddedFontStream");
  if (!stream) return;
  try {
    CMemFile file(ReadWholeStream(*stream));
    CArchive archive(file, CArchive::Mode::Load);
    RECORDARCHIVE records(archive);
    records.ReadTag();
    records.ReadGroup([&](RecordTag tag) {
      if (tag != kFontGroup) return false;
      auto font = std::make_unique<CEmbeddedFont>();
      font->Read(records);
      face_names_.push_back(font->GetFaceName());
      GetInstalledFonts().Add(std::move(font));
      return true;
    });
  } catch (const CException&) {
    // The fonts read so far stay; the form is usable without the rest.
  }
}

void CEmbeddedFontList::ReleaseAll() {
  CInstalledFontList* installed = installed_fonts.GetIfMade();
  for (const std::string& face_name : std::exchange(face_names_, {})) {
    if (installed) installed->Release(face_name);
  }
}
