#include "framework/base/object.h"

#include <utility>

#include "framework/base/library_call.h"

void CObject::DeleteLater() {
  if (std::exchange(retired_, true)) return;
  ReleaseWatchers();
  AfterLibraryCall([this] { delete this; });
}

void CObject::ReleaseWatchers() {
  if (alive_) *alive_ = false;
}

const std::shared_ptr<bool>& CObject::AliveFlag() const {
  if (!alive_) alive_ = std::make_shared<bool>(!retired_);
  return alive_;
}
