#pragma once

// Nobody asks a frame for its class. Whoever needs one of a frame's bars sends it the registered message of that bar
// with the address of a pointer, and the frame writes the bar's address there.

#include <windows.h>

#include <optional>
#include <vector>

class CFrameWnd;
class CWnd;
class FORMATTOOL;
class IFillTipEnvironment;
class QLStatusBar;
class STDTOOLBAR;

// The window message named by a text of the string table; 0 on failure.
UINT RegisterStringMessage(UINT string_id);

UINT GetPageScrollBarMessage();

// The wheel message of older mouse drivers.
UINT GetWheelRollMessage();

// What the frame around `origin` holds or, without an origin, the main window. Null when it has none.
STDTOOLBAR* GetStandardToolBar(const CWnd* origin = nullptr);
FORMATTOOL* GetFormatToolBar(const CWnd* origin = nullptr);
QLStatusBar* GetStatusBar(const CWnd* origin = nullptr);
IFillTipEnvironment* GetFillTipEnvironment(const CWnd* origin = nullptr);

// The objects that one frame hands out.
class CWidgetList {
 public:
  // `object` must point to the very class that askers of this message expect.
  void Add(void* object, UINT message);
  void* Find(UINT message) const;
  bool CanAnswer(UINT message) const { return Find(message) != nullptr; }
  bool Answer(UINT message, LPARAM answer_address) const;

 private:
  struct WidgetInfo {
    UINT message;
    void* object;
  };

  std::vector<WidgetInfo> widgets_;
};

enum class WheelZoom { Allowed, Forbidden };

// The start of a frame's window procedure: passes the wheel to the active view and answers for the widgets. None for a
// message that the frame's base is to handle.
std::optional<LRESULT> AnswerFrameMessage(CFrameWnd& frame, const CWidgetList& widgets, WheelZoom zoom, UINT message,
                                          WPARAM wparam, LPARAM lparam);
