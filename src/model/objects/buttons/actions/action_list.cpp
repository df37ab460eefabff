/*
 * Copies actions through their own `Clone` and stores them as nested groups, whose tags tell
 * `Read` which kinds to create.
 */
#include "model/objects/buttons/actions/action_list.h"

void ACTION_LIST::Copy(const ACTION_LIST& other) {
  // Otherwise `RemoveAll` would empty the source before it is copied.
  if (&other == this) return;
  RemoveAll();
  for (const BUTTON_ACTION& action : other) Add(action.Clone());
}

void ACTION_LIST::Write(RECORDARCHIVE& records, RecordTag tag) const {
  records.WriteGroup(tag, [&] {
    for (const BUTTON_ACTION& action : *this) action.Write(records);
  });
}

void ACTION_LIST::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    std::unique_ptr<BUTTON_ACTION> action = BUTTON_ACTION::Create(ActionCode{tag});
    // False leaves the group unread.
    if (!action) return false;
    Add(std::move(action)).Read(records);
    return true;
  });
}
