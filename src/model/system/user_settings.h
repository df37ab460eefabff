#pragma once

#include <string>

#include "framework/base/geometry.h"
#include "model/system/mail_settings.h"

class CWinApp;

// Where a toolbar was when the layout was last captured.
struct BARPLACEMENT {
  bool show = false;
  bool floating = false;
  CRect rect;  // In screen pixels.
};

// When the format toolbar is shown.
enum class FormatToolbarMode { Always = 0, Never = 1, ForFormattedText = 2 };

// The user's preferences. They are read once at start-up and written once at exit.
struct USERSETTINGS {
  void Load(const CWinApp& application);
  void Save(const CWinApp& application) const;

  std::string forms_lib_path;
  std::string form_data_path;
  std::string fax_manager_title;
  int disable_cmc_mail = 0;
  MailSettings mail;

  int win_top = 0;
  int win_left = 0;
  int win_width = 0;
  int win_height = 0;
  bool app_maximized = false;
  bool app_minimized = false;
  BARPLACEMENT standard_bar;
  BARPLACEMENT format_bar;
  BARPLACEMENT database_bar;  // Only carried through.
  FormatToolbarMode format_bar_preference = FormatToolbarMode::ForFormattedText;

  bool color_buttons = true;
  bool large_buttons = false;
  bool tracking_buttons = true;
  bool button_text = true;
  bool show_tool_tips = true;
  bool auto_help = true;
  bool status_bar = true;

  int inches = 0;
  bool show_baselines = true;
  bool check_box_outlines = true;
  bool show_margins = true;
  int default_zoom = 100;
  bool print_shade_fine = true;
  bool print_pattern_fine = false;
};

// The one record of the process.
USERSETTINGS& GetUserSettings();
