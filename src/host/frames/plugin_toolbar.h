#pragma once

#include "filling/bars/standard_toolbar.h"

// The standard toolbar as reworked for the browser: without the desktop's buttons and the zoom box, with its own.
class PLUGSTDTOOLBAR : public STDTOOLBAR {
 protected:
  // Applies the browser's modifier and the registered ones, which stay registered for the next form's toolbar.
  void ApplyUIModifiers() override;
};
