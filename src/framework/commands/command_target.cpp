#include "framework/commands/command_target.h"

namespace {

LRESULT DoNothing(CCmdTarget&, const MapEntry::Arguments&) { return 0; }

}  // namespace

void CCmdUI::DoUpdate(CCmdTarget& target, bool disable_if_no_handler) {
  if (id_ == 0 || LOWORD(id_) == 0xFFFF) return;  // A separator, a submenu or a label.
  enabled_.reset();
  target.OnCmdMsg(Command::Update(*this));
  if (disable_if_no_handler && !enabled_) Enable(target.OnCmdMsg({id_, Command::Kind::FindHandler}));
}

bool CCmdTarget::IsCommandEnabled(UINT id) {
  CCmdUI state(id);
  state.DoUpdate(*this, false);
  return state.enabled().value_or(true);
}

const MapEntry* MessageMap::Find(MapEntry::Kind kind, UINT id, UINT code) const {
  for (const MessageMap* map = this; map; map = map->base_) {
    for (const MapEntry& entry : map->entries_) {
      if (entry.kind == kind && entry.code == code && id >= entry.first && id <= entry.last) return &entry;
    }
  }
  return nullptr;
}

bool CCmdTarget::OnCmdMsg(const Command& command) {
  const bool updating = command.kind == Command::Kind::Update;
  const MapEntry* entry =
      GetMessageMap().Find(updating ? MapEntry::Kind::Update : MapEntry::Kind::Command, command.id, command.code);
  if (!entry) return false;
  if (command.kind != Command::Kind::FindHandler) entry->call(*this, {.id = command.id, .ui = command.ui});
  return true;
}

const MessageMap& CCmdTarget::GetMessageMap() const {
  static const MessageMap map;
  return map;
}

MapEntry on::Ignore(UINT id) { return {MapEntry::Kind::Command, id, id, 0, DoNothing}; }

MapEntry on::KeepState(UINT first, UINT last) { return {MapEntry::Kind::Update, first, last, 0, DoNothing}; }
