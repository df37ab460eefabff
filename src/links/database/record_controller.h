#pragma once

#include "framework/commands/command_target.h"
#include "links/database/script_events.h"

class DBLINKLIST;
class FILLDOCUMENT;
struct DBLINK;

// The record controller, which moves a filler document from one record to the next. There is no database engine, so the
// only record is the form's own values: it sets them up when the form opens, clears, saves and reloads them, and asks
// before they are lost.
class DATABASECONTROL : public CCmdTarget {
 public:
  explicit DATABASECONTROL(bool stand_alone = false) : stand_alone_(stand_alone) {}

  // Binds the first usable link; false when there is none.
  bool Attach(const DBLINKLIST& links, FILLDOCUMENT& document);

  int GetLinkKind() const;
  std::string GetConnectionTitle() const;
  bool IsStandAlone() const { return stand_alone_; }
  bool HasNoRecord() const { return no_record_; }
  bool IsInRecordMode() const { return record_mode_; }
  bool IsFormOpened() const { return form_opened_; }
  SCRIPTEVENTS& GetScriptEvents() { return script_events_; }

  void OnFormOpened();
  // Saves modified values, with `ask` only if the user wants that. False when they must stay as they are.
  bool QuerySaveRecord(bool ask);

 protected:
  const MessageMap& GetMessageMap() const override;

 private:
  void ApplyLink(const DBLINK& link);
  int AskToSave() const;
  void ResetRecord();
  void ShowRecord();
  void ShowNewRecord();

  void OnNextRecord();
  void OnClearValues();
  void OnSaveValues();
  void OnReloadValues();
  void OnUpdateNextRecord(CCmdUI& command);
  void OnUpdateClearValues(CCmdUI& command);
  void OnUpdateSaveValues(CCmdUI& command);

  FILLDOCUMENT* document_ = nullptr;
  const DBLINK* link_ = nullptr;
  SCRIPTEVENTS script_events_;
  bool stand_alone_;
  bool no_record_ = true;
  bool record_mode_ = false;
  bool form_opened_ = false;
};
