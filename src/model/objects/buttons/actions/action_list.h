#pragma once

#include "model/objects/buttons/actions/button_action.h"

// The actions of a button, in the order in which they run, with their stored form.
class ACTION_LIST : public ListOf<BUTTON_ACTION> {
 public:
  // Replaces the actions by copies of the other list's.
  void Copy(const ACTION_LIST& other);

  void Write(RECORDARCHIVE& records, RecordTag tag) const;
  // Appends the actions of a group whose tag has been consumed. Unknown kinds are skipped.
  void Read(RECORDARCHIVE& records);
};
