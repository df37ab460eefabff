#pragma once

#include <string>

#include "browser/browser_window.h"

// A browser window in which the plug-in is timed. Each job answers the milliseconds that it took, and throws
// `std::runtime_error` if the plug-in has not done it.
class ShownForm {
 public:
  ShownForm(PlugInLibrary& library, const CRect& place) : browser_(library, place) {}
  ~ShownForm() { Close(); }

  double Open(const std::string& path);  // Until everything is painted and the first field takes keys.
  double Repaint();
  double Tab();            // Until the next field takes keys and both fields are painted.
  double TypeCharacter();  // At the end of the first line, until it is painted. It is then deleted again.
  double Recalculate();    // The Tab that accepts a new value in a chain's first field.

  void Close();

 private:
  HWND view() const;
  void TakeFocus();

  BrowserWindow browser_;
  int values_entered_ = 0;
};
