/*
 * Loads and saves the user's settings. Folders and the fax title go to a private profile file,
 * whose name is a text resource, and the numbers go through the application's profile functions.
 * Both directions walk the same list of numeric settings, so a key, its member and its default are
 * stated once and cannot drift apart.
 */
#include "model/system/user_settings.h"

#include "framework/base/module.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "resources/application_ids.h"

namespace {

constexpr char kSection[] = "UserSettings";
constexpr char kFaxTitleKey[] = "WinfaxTitle";
constexpr int kWindowPercentOfDesktop = 90;

// Calls `visit(key, member, default)` for every setting that is kept as a number.
template <class Settings, class Visitor>
void ForEachNumber(Settings& settings, Visitor visit) {
  // The prefix keeps the bars apart: StandardTB yields StandardTBShow, StandardTBLeft and so on.
  const auto visit_bar = [&](const std::string& prefix, auto& bar, bool shown) {
    visit(prefix + "Show", bar.show, shown);
    visit(prefix + "Floating", bar.floating, false);
    visit(prefix + "Left", bar.rect.left, 0);
    visit(prefix + "Top", bar.rect.top, 0);
    visit(prefix + "Right", bar.rect.right, 0);
    visit(prefix + "Bottom", bar.rect.bottom, 0);
  };
  // Measured on each walk, although only loading uses the defaults that come from it.
  CRect desktop;
  GetWindowRect(GetDesktopWindow(), &desktop);

  visit("WinTop", settings.win_top, 0);
  visit("WinLeft", settings.win_left, 0);
  // A desktop 1000 pixels wide gives a default width of 900.
  visit("WinWidth", settings.win_width, MulDiv(desktop.Width(), kWindowPercentOfDesktop, 100));
  visit("WinHeight", settings.win_height, MulDiv(desktop.Height(), kWindowPercentOfDesktop, 100));
  visit("AppMaximized", settings.app_maximized, false);
  visit("AppMinimized", settings.app_minimized, false);
  visit("LargeButtons", settings.large_buttons, true);
  visit("ColorButtons", settings.color_buttons, true);
  visit("TrackingButtons", settings.tracking_buttons, true);
  visit("ButtonText", settings.button_text, true);
  visit("ShowToolTips", settings.show_tool_tips, true);
  visit("AutoHelp", settings.auto_help, true);
  visit("StatusBar", settings.status_bar, true);
  visit("Inches", settings.inches, 0);
  visit("CheckBoxOutlines", settings.check_box_outlines, true);
  visit("ShowBaselines", settings.show_baselines, true);
  visit("ShowMargins", settings.show_margins, true);
  visit("DefaultZoom", settings.default_zoom, 100);
  visit_bar("StandardTB", settings.standard_bar, true);
  visit_bar("TextTool", settings.format_bar, true);
  visit_bar("DBTool", settings.database_bar, false);
  // Visitors take the default as an int, so the enumerator is converted here and the loader casts
  // it back to the member's type.
  visit("FormatTBPreference", settings.format_bar_preference, static_cast<int>(FormatToolbarMode::ForFormattedText));
  visit("PrintPattternFine", settings.print_pattern_fine, false);  // So spelt in every user's profile.
  visit("PrintShadeFine", settings.print_shade_fine, true);
  visit("DisableCMCMail", settings.disable_cmc_mail, 0);
}

// The buffer limits a value to MAX_PATH - 1 characters; longer ones are cut off.
std::string ReadPrivate(const std::string& key, const std::string& fallback) {
  char value[MAX_PATH];
  GetPrivateProfileString(kSection, key.c_str(), fallback.c_str(), value, sizeof value,
                          LoadText(IDS_PRIVATE_PROFILE).c_str());
  return value;
}

void WritePrivate(const std::string& key, const std::string& value) {
  WritePrivateProfileString(kSection, key.c_str(), value.c_str(), LoadText(IDS_PRIVATE_PROFILE).c_str());
}

// An empty entry counts as a missing one. The subfolder brings its own leading backslash, as it is
// simply appended to the program's directory.
std::string ReadFolder(UINT key_id, const char* default_subfolder) {
  const std::string folder = ReadPrivate(LoadText(key_id), {});
  return folder.empty() ? GetModuleDirectory() + default_subfolder : folder;
}

}  // namespace

// Made on first use; until Load runs, the members have only their initial values.
USERSETTINGS& GetUserSettings() {
  static USERSETTINGS settings;
  return settings;
}

void USERSETTINGS::Load(const CWinApp& application) {
  forms_lib_path = ReadFolder(IDS_KEY_FORMS_LIB_PATH, "\\FORMSLIB");
  form_data_path = ReadFolder(IDS_KEY_FORM_DATA_PATH, "\\FORMDATA");
  fax_manager_title = ReadPrivate(kFaxTitleKey, "Delrina WinFax Pro");
  mail.cmc_library = application.GetProfileString(LoadText(IDS_SECTION_MAIL), LoadText(IDS_KEY_CMC_LIBRARY));
  mail.mapi_library = application.GetProfileString(LoadText(IDS_SECTION_MAIL), LoadText(IDS_KEY_MAPI_LIBRARY));
  // The member comes by reference and with its own type, since the list mixes flags, numbers,
  // coordinates and an enumeration. For a flag, any number but 0 reads as true.
  ForEachNumber(*this, [&]<class Member>(const std::string& key, Member& member, int fallback) {
    member = static_cast<Member>(application.GetProfileInt(kSection, key, fallback));
  });
  // Must follow the walk, which has just read DBToolShow: this bar starts hidden whatever was
  // stored, while its position is kept.
  database_bar.show = false;
}

// The mail libraries are only read, so a change to them in memory is not stored.
void USERSETTINGS::Save(const CWinApp& application) const {
  WritePrivate(LoadText(IDS_KEY_FORMS_LIB_PATH), forms_lib_path);
  WritePrivate(LoadText(IDS_KEY_FORM_DATA_PATH), form_data_path);
  WritePrivate(kFaxTitleKey, fax_manager_title);
  // The default is ignored here: every number is written, even one that still equals it. Flags are
  // stored as 0 or 1.
  ForEachNumber(*this, [&](const std::string& key, auto member, int) {
    application.WriteProfileInt(kSection, key, static_cast<int>(member));
  });
}
