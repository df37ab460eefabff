#pragma once

#include <vector>

#include "framework/base/object.h"

class CWnd;
class STDTOOLBAR;

// Reworks menus and toolbars for one edition of the product, when they are built.
class EXTRA_UI_MODIFIER : public CObject {
 public:
  virtual void ModifyMenu(CWnd* /*window*/) {}
  virtual void ModifyToolBar(STDTOOLBAR* /*toolbar*/) {}
};

// The lists do not own their modifiers.
std::vector<EXTRA_UI_MODIFIER*>& GetToolBarModifiers();
std::vector<EXTRA_UI_MODIFIER*>& GetMenuModifiers();

// Applies each menu modifier once, and forgets it.
void ApplyMenuModifiers(CWnd* window);
