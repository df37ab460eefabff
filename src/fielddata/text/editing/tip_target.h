#pragma once

#include <windows.h>

#include "framework/base/geometry.h"
#include "model/attributes/char_format.h"

// A key, with the state of Alt, Ctrl and Shift as it was pressed.
struct KeyStroke {
  bool alt;
  bool control;
  bool shift;
  UINT key;
};

// The owner of an in-place editor, told of the keys and changes that concern more than the editor. The operations that
// move to another field close the editor, and may delete both it and this object before they return.
class ITipTarget {
 public:
  virtual ~ITipTarget() = default;

  virtual void OnTabKey(bool /*backwards*/) {}
  // Up or Down could not move the caret.
  virtual void MoveToCellAbove() {}
  virtual void MoveToCellBelow() {}
  virtual void OnPageKeyUp(UINT /*key*/, UINT /*repeat*/, UINT /*flags*/) {}
  // F1, with the caret's line in screen coordinates.
  virtual void OnHelp(HWND /*editor*/, const CRect& /*screen_rect*/) {}
  // Keys pressed with Ctrl or Alt. True keeps the key from the editor.
  virtual bool OnCtrlKey(const KeyStroke&) { return false; }
  virtual bool OnSysKey(const KeyStroke&) { return false; }

  virtual void OnCharFormatChanged(const CHARFORMAT& format) = 0;
  // The format must be shown again in full.
  virtual void OnCharFormatRefresh(const CHARFORMAT&) {}
  virtual void OnSelectionChanged(bool /*has_selection*/) {}

  // The editor closes without ever having painted, so what lay beneath it is still good.
  virtual void SetEditRect(const CRect& /*screen_rect*/) {}

  // Distances are in twips. Both answer whether they scrolled.
  virtual bool ScrollCaretIntoView(int dx, int dy) { return ScrollPointIntoView(dx, dy); }
  virtual bool ScrollPointIntoView(int dx, int dy) = 0;
  virtual void ScrollObjectIntoView() = 0;

  // The text no longer fits. True when the owner lets the box grow to `needed`, which is in twips.
  virtual bool MayGrow(const CRect& /*needed*/) { return false; }
  virtual CRect GetExtraRect() const { return {}; }
};
