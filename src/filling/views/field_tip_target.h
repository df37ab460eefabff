#pragma once

#include "fielddata/text/editing/tip_target.h"
#include "framework/base/object.h"

class FBASEVIEW;
class FFILLVIEW;
class FORMOBJ;

// The owner of the editor that is open on an object of a form view: it passes the editor's requests on to the view.
class CFieldTipTarget : public ITipTarget {
 public:
  CFieldTipTarget(FBASEVIEW& view, FORMOBJ& object);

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
  FFILLVIEW* GetFillView() const;
  FFILLVIEW* GetFillViewOfCell() const;

  Watched<FBASEVIEW> view_;
  FORMOBJ& object_;
};
