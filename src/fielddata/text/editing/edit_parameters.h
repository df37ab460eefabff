#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "fielddata/text/text_style.h"
#include "framework/base/geometry.h"

// What an in-place editor is opened with.
struct EditParameters {
  HWND parent = nullptr;
  CRect window_rect = {};  // Pixels, in the parent's client area.
  CSize box = {};          // The same area in twips: the text must fit it.
  TextDevice device = {};
  TextStyle style = {};
  std::string text = {};
  std::optional<CPoint> click_point = {};  // In screen coordinates; the caret starts there.
  bool no_redraw = false;                  // The parent already shows the text as the editor will.
};

// What typing has made of an editor's text at a moment: the text with its format codes, the selection from the anchor
// to the caret, and the format in which the next character would be typed.
struct EditorSnapshot {
  std::string text;
  size_t anchor = 0;
  size_t caret = 0;
  CHARFORMAT typing_format = CHARFORMAT::AllMixed();
};

// The drop-down list of an editor. Both rectangles are in twips from the editor's top left corner.
struct ListOptions {
  CRect list_rect = {};
  CRect button_rect = {};
  bool list_only = false;                             // Nothing may be typed.
  std::function<void(HWND list_box)> fill_list = {};  // Called once, while the list is built.
};
