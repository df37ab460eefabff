#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/windows/bitmap_button.h"
#include "framework/windows/dialog.h"

class CCINTERFACE;
class FFIELD;
class FORMOBJ;

// The floating tool in which a field's formula is written. Collapsed, it shows the formula and a row of buttons;
// expanded, also a keypad or the list of functions. It hides by parking off the screen, and starts out parked.
class MATHTOOL : public CDialog {
 public:
  // `CreateModeless` makes the window, which belongs to `frame`.
  MATHTOOL(HWND frame, HWND view, CCINTERFACE& formulas);

  bool IsShown() const;
  bool IsExpanded() const;
  // Does nothing for any view but the tool's own.
  void ShowForView(HWND view, bool show);
  void SetExpanded(bool expand);

  // Anything but a field or a cell counts as none.
  void SetCurrentField(FORMOBJ* object);
  // Tells the user what is wrong with a formula that does not compile.
  bool ApplyFormula(const std::string& text, uint16_t field_id);

  bool PreTranslateMessage(MSG& message) override;

 protected:
  const MessageMap& GetMessageMap() const override;
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnClose() override;
  void OnActivate(UINT state, HWND other, bool minimized) override;

 private:
  int BottomOf(int marker) const;
  void ExtendTo(int marker);
  void Park();
  void Dismiss();
  void SaveRect();
  LRESULT OnMove(WPARAM, LPARAM);
  void ToggleExpanded();
  void ShowCurrentField();
  void UpdateControls(bool whole_formula_commands);
  void OnSpecialField();

  // Writing the formula.
  DWORD GetSelectionEnd() const;
  void PlaceCaret(DWORD position);
  void FocusFormula();
  void OnFormulaFocused();
  void InsertKey(UINT key);
  void InsertText(const std::string& text);
  void InsertSum();
  void ClearFormula();
  void CopyFormula();
  void PasteFormula();
  void FillDown();
  void OpenFunctionList();
  void CloseFunctionList();
  void ShowFunctionList(bool show);
  std::string GetChosenFunction() const;
  void InsertChosenFunction();

  HWND view_;
  Watched<CCINTERFACE> formulas_;  // The frame may keep the tool for longer than the form is open.
  Watched<FFIELD> field_;
  bool special_field_mode_ = false;
  std::string copied_formula_;
  CRect saved_rect_;
  CWnd edit_;
  CWnd function_list_;
  std::array<CBitmapButton, 10> buttons_;
};
