#pragma once

#include "model/objects/core/framed_object.h"

// A rectangle, whose corners may be round.
class FBOX : public FilledObject {
 public:
  ObjectType GetType() const override { return ObjectType::Box; }
  std::unique_ptr<FORMOBJ> Clone() const override;
  bool Draw(DRAWCONTEXT& context) override;

 protected:
  bool HasRoundCorners() const override { return true; }
};
