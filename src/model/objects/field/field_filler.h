#pragma once

#include "fielddata/types/leave_mode.h"

class FFIELD;
class FieldFiller;

// What came of asking the current field to leave. It tests true when the field accepted, or none was current.
struct LeaveResult {
  explicit operator bool() const { return accepted; }

  bool accepted = true;
  FFIELD* field = nullptr;      // The field that the exit event asked for, if it did.
  FieldFiller* view = nullptr;  // The view in which a field was left.
};

// A view in which fields are filled, as its fields, the form's document and the field editor's owner see it. At most
// one field is current.
class FieldFiller {
 public:
  virtual FFIELD* GetCurrentField() const = 0;
  // Makes the field current, as the user would. Null only clears the current field.
  virtual void SetCurrentField(FFIELD* field) = 0;
  // Only records the field as current.
  virtual void SetCurrentFieldPtr(FFIELD* field) = 0;
  // Asks the current field to accept being left, and closes its editor when it does.
  virtual LeaveResult LeaveCurrentField(LeaveMode mode) = 0;

  // These close the current editor, so an editor whose key led here may not survive the call.
  virtual void MoveToNextField(bool backwards) = 0;
  virtual void MoveToCellAbove() = 0;
  virtual void MoveToCellBelow() = 0;

  // Makes this the active view of its document.
  virtual void BecomeActiveView() = 0;

 protected:
  ~FieldFiller() = default;
};
