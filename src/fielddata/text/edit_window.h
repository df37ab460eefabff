#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fielddata/text/edit_parameters.h"
#include "framework/windows/window.h"

class ITipTarget;
class TEXTENGINE;

// The child window in which a text is edited in place. It turns keys and clicks into calls of its engine, shows the
// engine's text, selection and caret, and tells its owner whatever concerns more than the text.
class TEXTEDITWND : public CWnd {
 public:
  explicit TEXTEDITWND(ITipTarget& owner);
  ~TEXTEDITWND() override;

  // Inserts plain text at the caret, unless only the list's values are allowed.
  void InsertText(std::string_view text);

  // Moves the drop-down button, if there is one. The rectangle is in twips from the window's top left corner.
  void PositionDropButton(const CRect& rect);
};
