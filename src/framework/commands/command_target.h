#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/base/object.h"

class CCmdTarget;

// Whatever shows a command (a menu item, a button, a status pane), as the command's update handler sees it. The base
// shows nothing and only remembers whether the command is enabled.
class CCmdUI {
 public:
  explicit CCmdUI(UINT id) : id_(id) {}
  virtual ~CCmdUI() = default;

  UINT id() const { return id_; }
  virtual HMENU menu() const { return nullptr; }  // Null unless this is a menu item.

  // An override calls the base too.
  virtual void Enable(bool enable = true) { enabled_ = enable; }
  virtual void SetCheck(bool /*checked*/ = true) {}
  virtual void SetText(const std::string& /*text*/) {}

  // Runs the command's update handler. When that leaves the state open and `disable_if_no_handler` is set, the command
  // is enabled exactly when somebody would handle it.
  void DoUpdate(CCmdTarget& target, bool disable_if_no_handler);

  // What the last `Enable` said, if there was one.
  std::optional<bool> enabled() const { return enabled_; }

 private:
  UINT id_;
  std::optional<bool> enabled_;
};

// A command, or a question about one, on its way along the command targets.
struct Command {
  enum class Kind {
    Execute,      // Carry it out.
    Update,       // Set the state of `ui`.
    FindHandler,  // Only answer whether it would be handled.
  };

  UINT id;
  Kind kind = Kind::Execute;
  UINT code = 0;  // A control's notification code; 0 for a plain command and for a click.
  CCmdUI* ui = nullptr;

  static Command Update(CCmdUI& ui) { return {.id = ui.id(), .kind = Kind::Update, .ui = &ui}; }
};

// One row of a message map. The functions of `on` make them.
struct MapEntry {
  enum class Kind { Command, Update, Message };
  struct Arguments {
    UINT id = 0;
    CCmdUI* ui = nullptr;
    WPARAM wparam = 0;
    LPARAM lparam = 0;
  };

  Kind kind;
  UINT first;
  UINT last;
  UINT code;
  std::function<LRESULT(CCmdTarget&, const Arguments&)> call;
};

// The handlers of one class, searched before those of its base:
//
//   const MessageMap& CMyView::GetMessageMap() const {
//     static const MessageMap map = CView::GetMessageMap().With({
//         on::Command(ID_NEXT_PAGE, &CMyView::NextPage),
//         on::Update(ID_NEXT_PAGE, &CMyView::OnUpdateNextPage),
//     });
//     return map;
//   }
class MessageMap {
 public:
  MessageMap() = default;

  // The map of a subclass.
  MessageMap With(std::initializer_list<MapEntry> entries) const { return {*this, entries}; }

  const MapEntry* Find(MapEntry::Kind kind, UINT id, UINT code = 0) const;

 private:
  MessageMap(const MessageMap& base, std::initializer_list<MapEntry> entries) : base_(&base), entries_(entries) {}

  const MessageMap* base_ = nullptr;
  std::vector<MapEntry> entries_;
};

// Anything that can handle commands: windows, documents, templates and the application.
class CCmdTarget : public CObject {
 public:
  // True when the command was handled. The base looks in the message map; an override passes it on to other targets.
  virtual bool OnCmdMsg(const Command& command);

  // What the command's update handler says; a command that no handler speaks of counts as enabled.
  bool IsCommandEnabled(UINT id);

 protected:
  virtual const MessageMap& GetMessageMap() const;
};

namespace on {

// Commands or, with a `code`, control notifications. The handler takes the id or nothing; its result is ignored.
template <class Class, class Handler>
MapEntry CommandRange(UINT first, UINT last, Handler Class::*handler, UINT code = 0) {
  return {MapEntry::Kind::Command, first, last, code, [handler](CCmdTarget& target, const MapEntry::Arguments& a) {
            if constexpr (std::is_invocable_v<Handler Class::*, Class&, UINT>) {
              (static_cast<Class&>(target).*handler)(a.id);
            } else {
              (static_cast<Class&>(target).*handler)();
            }
            return LRESULT{0};
          }};
}

template <class Class, class Handler>
MapEntry Command(UINT id, Handler Class::*handler) {
  return CommandRange(id, id, handler);
}

template <class Class, class Handler>
MapEntry Control(UINT code, UINT id, Handler Class::*handler) {
  return CommandRange(id, id, handler, code);
}

// The handler takes a `CCmdUI&`.
template <class Class, class Handler>
MapEntry UpdateRange(UINT first, UINT last, Handler Class::*handler) {
  return {MapEntry::Kind::Update, first, last, 0, [handler](CCmdTarget& target, const MapEntry::Arguments& a) {
            (static_cast<Class&>(target).*handler)(*a.ui);
            return LRESULT{0};
          }};
}

template <class Class, class Handler>
MapEntry Update(UINT id, Handler Class::*handler) {
  return UpdateRange(id, id, handler);
}

// A window message that `CWnd` has no virtual handler for.
template <class Class>
MapEntry Message(UINT message, LRESULT (Class::*handler)(WPARAM, LPARAM)) {
  return {MapEntry::Kind::Message, message, message, 0, [handler](CCmdTarget& target, const MapEntry::Arguments& a) {
            return (static_cast<Class&>(target).*handler)(a.wparam, a.lparam);
          }};
}

// A command that counts as handled although nothing happens.
MapEntry Ignore(UINT id);

// An update that leaves the command's state as it is.
MapEntry KeepState(UINT first, UINT last);

}  // namespace on
