#pragma once

#include <string>

#include "filling/bars/toolbar.h"
#include "filling/bars/toolbar_combo_box.h"

// A frame's main toolbar: the common commands and the zoom box.
class STDTOOLBAR : public QLToolBar {
 public:
  // The short set is for a form that is active inside another program's document. The bar is made in `parent` when
  // that is given, the dock that it is to go to, and in the frame otherwise; its commands go to the frame either way.
  bool Create(CWnd& frame, bool short_set = false, HWND parent = nullptr);

  // The percentage chosen or typed in the zoom box; a typed one is brought between 10 and 200.
  int GetZoom();
  void ShowZoom(int percent);
  void ShowZoomCombo(bool show);

  // After the user has changed the toolbar settings.
  void ApplySettings();

  static ButtonImages GetCommandImages(UINT command);
  static std::string GetButtonCaption(UINT command);

 protected:
  void PositionControls() override;

  // The last step of creation: lets the registered modifiers rework this bar, and uses them up.
  virtual void ApplyUIModifiers();

 private:
  void AddItems(bool short_set);
  int FindZoomPlaceholder() const;
  bool CreateZoomCombo();

  CToolBarComboBox zoom_combo_;
  bool zoom_combo_shown_ = true;
};
