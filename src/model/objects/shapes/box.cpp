/*
 * Copies a box through the shared initialisation and leaves its drawing to `DrawBox`.
 */
#include "model/objects/shapes/box.h"

std::unique_ptr<FORMOBJ> FBOX::Clone() const {
  auto copy = std::make_unique<FBOX>();
  if (!copy->InitAsCopyOf(*this)) return nullptr;
  return copy;
}

bool FBOX::Draw(DRAWCONTEXT& context) {
  DrawBox(context);
  return true;
}
