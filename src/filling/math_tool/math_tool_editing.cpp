// The math tool's keypad, function list and commands on the formula text.

#include "filling/math_tool/math_tool.h"
#include "filling/math_tool/row_references.h"
#include "framework/windows/list_controls.h"
#include "model/document/formula_bridge.h"
#include "model/objects/tables/cell.h"
#include "model/objects/tables/table.h"
#include "resources/math_tool_ids.h"

DWORD MATHTOOL::GetSelectionEnd() const { return HIWORD(edit_.SendMessage(EM_GETSEL)); }

void MATHTOOL::PlaceCaret(DWORD position) { edit_.SendMessage(EM_SETSEL, position, position); }

void MATHTOOL::FocusFormula() { edit_.SetFocus(); }

void MATHTOOL::OnFormulaFocused() {
  if (!field_) return edit_.EnableWindow(false);
  SetExpanded(true);
  CloseFunctionList();
}

void MATHTOOL::InsertKey(UINT key) {
  InsertText(key == IDC_MATH_KEY_TIMES ? "*" : GetItemText(key));
  PlaceCaret(GetSelectionEnd());
  FocusFormula();
}

// The text stays selected, so the next insertion replaces it.
void MATHTOOL::InsertText(const std::string& text) {
  const WORD start = LOWORD(edit_.SendMessage(EM_GETSEL));
  edit_.SendMessage(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  edit_.SendMessage(EM_SETSEL, start, start + text.size());
}

void MATHTOOL::InsertSum() {
  InsertText("SUM()");
  PlaceCaret(GetSelectionEnd() - 1);
  FocusFormula();
}

void MATHTOOL::ClearFormula() {
  edit_.SetWindowText("");
  FocusFormula();
}

void MATHTOOL::CopyFormula() {
  copied_formula_ = edit_.GetWindowText();
  EnableItem(IDC_MATH_PASTE, !copied_formula_.empty());
}

void MATHTOOL::PasteFormula() {
  edit_.SetWindowText(copied_formula_);
  OnOK();
}

void MATHTOOL::FillDown() {
  const auto* source = dynamic_cast<const FCELL*>(field_.get());
  if (!source) return;
  const FTABLE& table = *source->table();
  const std::string formula = edit_.GetWindowText();
  for (int offset = 1; const FCELL* cell = table.GetCell(source->column(), source->row() + offset); ++offset) {
    const std::string moved = AdjustRowReferences(formula, table.GetName(), source->row() + 1, offset);
    if (!ApplyFormula(moved, cell->GetFieldId())) return;
  }
}

void MATHTOOL::OpenFunctionList() {
  CListBox list(function_list_.hwnd());
  if (list.GetCount() == 0 && formulas_) formulas_->FillFunctionList(list.hwnd());
  list.SetCurSel(-1);
  ShowFunctionList(true);
}

void MATHTOOL::CloseFunctionList() {
  if (!IsWindowEnabled(function_list_.hwnd())) return;
  ShowFunctionList(false);
  const std::string function = GetChosenFunction();
  if (function.empty() || !formulas_) return;
  const bool takes_parameters = formulas_->GetParameters(formulas_->GetIndex(function + "(")) != 0;
  PlaceCaret(GetSelectionEnd() - (takes_parameters ? 1 : 0));
}

// The list and the keypad share their place.
void MATHTOOL::ShowFunctionList(bool show) {
  EnableItem(IDC_MATH_FUNCTIONS, show);
  ShowItem(IDC_MATH_FUNCTIONS, show);
  if (show) function_list_.SetFocus();
  for (int id = IDC_MATH_KEY_7; id <= IDC_MATH_KEY_TIMES; ++id) {
    EnableItem(id, !show);
    ShowItem(id, !show);
  }
  EnableItem(IDC_MATH_OPEN_FUNCTIONS, !show);
}

std::string MATHTOOL::GetChosenFunction() const {
  const CListBox list(function_list_.hwnd());
  return list.GetText(list.GetCurSel());
}

void MATHTOOL::InsertChosenFunction() {
  if (const std::string function = GetChosenFunction(); !function.empty()) InsertText(function + "()");
}
