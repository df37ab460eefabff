#include "filling/bars/ui_modifiers.h"

#include <utility>

std::vector<EXTRA_UI_MODIFIER*>& GetToolBarModifiers() {
  static std::vector<EXTRA_UI_MODIFIER*> modifiers;
  return modifiers;
}

std::vector<EXTRA_UI_MODIFIER*>& GetMenuModifiers() {
  static std::vector<EXTRA_UI_MODIFIER*> modifiers;
  return modifiers;
}

void ApplyMenuModifiers(CWnd* window) {
  for (EXTRA_UI_MODIFIER* modifier : std::exchange(GetMenuModifiers(), {})) modifier->ModifyMenu(window);
}
