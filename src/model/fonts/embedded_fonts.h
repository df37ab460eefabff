#pragma once

#include <windows.h>

#include <objidl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class RECORDARCHIVE;

// A TrueType font that a form carries. Once installed it stays so, in two temporary files beside the running program,
// until it is destroyed.
class CEmbeddedFont {
 public:
  CEmbeddedFont() = default;
  ~CEmbeddedFont();
  CEmbeddedFont(const CEmbeddedFont&) = delete;
  CEmbeddedFont& operator=(const CEmbeddedFont&) = delete;

  // Reads the font's group, whose tag has been read.
  void Read(RECORDARCHIVE& records);
  // Makes the face usable, unless Windows already has it. Data that is no sound TrueType file of the stated face is
  // not installed, and text in the face is shown in the one that Windows substitutes.
  void Install();

  const std::string& GetFaceName() const { return face_name_; }
  bool IsInstalled() const { return installed_; }

 private:
  bool InstallFromFiles(std::span<const uint8_t> data);
  void DeleteFiles();

  std::string face_name_;
  bool install_visible_ = false;
  bool install_hidden_ = false;
  std::vector<uint8_t> data_;  // The TrueType file, until it is installed.
  std::string font_path_;
  std::string resource_path_;
  bool installed_ = false;
};

// The faces that open forms have brought along, each with the number of its users.
class CInstalledFontList {
 public:
  void Add(std::unique_ptr<CEmbeddedFont> font);
  void Release(const std::string& face_name);

  const CEmbeddedFont* Find(const std::string& face_name) const;

 private:
  struct CInstalledFont {
    std::unique_ptr<CEmbeddedFont> font;
    uint32_t use_count = 0;
  };

  std::map<std::string, CInstalledFont> fonts_;  // By face name.
};

CInstalledFontList& GetInstalledFonts();
void ReleaseInstalledFonts();

// One form's share in the application's installed fonts.
class CEmbeddedFontList {
 public:
  CEmbeddedFontList() = default;
  ~CEmbeddedFontList() { ReleaseAll(); }
  CEmbeddedFontList(const CEmbeddedFontList&) = delete;
  CEmbeddedFontList& operator=(const CEmbeddedFontList&) = delete;

  // Installs the fonts of the form's "EmbeddedFontStream". A missing or damaged stream is no error.
  void Load(IStorage& root);
  void ReleaseAll();

 private:
  std::vector<std::string> face_names_;
};

// The transform under which font data is stored; it is its own inverse. A last block may be shorter than 16 bytes.
void ScrambleBlock16(std::span<uint8_t> block);
void ScrambleFontData(std::span<uint8_t> data);
