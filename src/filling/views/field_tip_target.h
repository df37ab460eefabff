#pragma once

#include "fielddata/text/editing/tip_target.h"
#include "framework/base/object.h"

class FBASEVIEW;
class FieldFiller;
class FORMOBJ;

// The owner of the editor that is open on an object of a form view: it passes the editor's requests on to the view,
// and the moves to another field to the view as its fields see it, where it fills them.
class CFieldTipTarget : public ITipTarget {
 public:
  CFieldTipTarget(FBASEVIEW& view, FieldFiller* filler, FORMOBJ& object);

  // ITipTarget:
  void OnTabKey(bool backwards) override;
  void MoveToCellAbove() override;
  void MoveToCellBelow() override;
  void OnPageKeyUp(UINT key, UINT repeat, UINT flags) override;
  void OnHelp(HWND editor, const CRect& screen_rect) override;
  void OnCharFormatChanged(const CHARFORMAT& format) override;
  void OnCharFormatRefresh(const CHARFORMAT& format) override;
  void SetEditRect(const CRect& screen_rect) override;
  bool ScrollPointIntoView(int dx, int dy) override;
  void ScrollObjectIntoView() override;

 private:
  FieldFiller* GetFiller() const;
  FieldFiller* GetFillerOfCell() const;

  Watched<FBASEVIEW> view_;
  FieldFiller* filler_;  // The view itself, or null; it lives as long as the view.
  FORMOBJ& object_;
};
