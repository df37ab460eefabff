#pragma once

#include <cstdint>
#include <optional>

#include "filling/bars/font_lists.h"
#include "filling/bars/toolbar.h"
#include "filling/bars/toolbar_combo_box.h"
#include "model/attributes/char_format.h"

class TYPEFACETABLE;

// A combo box of the format toolbar: Enter hands the focus back to the active view.
class CFormatComboBox : public CToolBarComboBox {
 protected:
  void OnEnter() override;
};

// The toolbar for character formats. It shows the format at the caret; the view handles its commands. When it is shown
// is a user setting, chosen from its own menu.
class FORMATTOOL : public QLToolBar {
 public:
  bool Create(CWnd& frame);

  // Shows the face and the size, as far as they differ from those shown last or `force` is set.
  void ShowCharFormat(const CHARFORMAT& format, bool force, const TYPEFACETABLE& typefaces);

  // After the user has changed the toolbar settings.
  void ApplySettings();

  // After the installed fonts have changed.
  void RefillFaceList();

  HWND face_combo() const { return face_combo_.hwnd(); }
  HWND size_combo() const { return size_combo_.hwnd(); }

  static ButtonImages GetCommandImages(UINT command);

 protected:
  const MessageMap& GetMessageMap() const override;
  void OnRButtonDown(UINT keys, CPoint point) override;

 private:
  void MakePlaceholders();
  void AddButtons();
  bool CreateCombos();
  void FillCombos();
  void ShowFace(const std::string& face);
  void ShowSize(uint16_t twips);
  bool ShowModeMenu(CPoint screen_point);
  void OnMode(UINT command);
  void OnUpdateMode(CCmdUI& ui);

  CFormatComboBox face_combo_;
  CFormatComboBox size_combo_;
  std::optional<CHARFORMAT> shown_;
};
