#pragma once

#include <string>

#include "framework/gdi/gdi_objects.h"
#include "framework/windows/list_controls.h"
#include "framework/windows/window.h"

class QLToolBar;

// A combo box that lies over a placeholder of a toolbar. Enter hands the focus to the main window; the view applies
// what was typed when it hears that the box has been left.
class CToolBarComboBox : public CWnd {
 public:
  // `placeholder` is the index of the item that it lies over.
  bool Create(QLToolBar& bar, int placeholder, DWORD style, UINT id);

  CComboBox list() const { return CComboBox(hwnd()); }
  void PlaceOver(const CRect& placeholder, bool large);
  void SetComboFont(bool large);

  // Selects the entry that reads exactly so, after adding it at the end if need be.
  void SelectOrAdd(const std::string& text);

  bool PreTranslateMessage(MSG& message) override;

 protected:
  virtual void OnEnter();

 private:
  CFont font_;
  CWnd edit_;  // Subclassed, so that its keys are offered to us.
};
