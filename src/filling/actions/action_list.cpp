/*
 * Copies a button's actions, stores them as a group of tagged records, and runs them in order
 * until one stops the list or the document closes.
 */
#include "filling/actions/action_list.h"

#include "model/document/form_document.h"

void ACTION_LIST::Copy(const ACTION_LIST& other) {
  // Copying a list onto itself would otherwise empty it before the loop could read it.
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
    // The group's tag is the action's code; a tag that names no kind is answered with false.
    std::unique_ptr<BUTTON_ACTION> action = BUTTON_ACTION::Create(ActionCode{tag});
    if (!action) return false;
    Add(std::move(action)).Read(records);
    return true;
  });
}

bool ACTION_LIST::Run(FDOCUMENT& document, bool& keep_field) {
  const Watched<FDOCUMENT> open_document(&document);
  keep_field = true;
  for (BUTTON_ACTION& action : *this) {
    if (!(document.IsPlugInDocument() ? action.RunsInPlugIn() : action.RunsInFiller())) continue;
    const bool go_on = action.Execute(document, keep_field);
    if (!open_document) keep_field = false;  // The button and this list have gone with it.
    if (!go_on || !open_document) return false;
  }
  return true;
}
