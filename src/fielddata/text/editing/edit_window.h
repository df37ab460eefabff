#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fielddata/text/editing/edit_parameters.h"
#include "framework/windows/window.h"

class DropDownList;
class EditorDC;
class ITipTarget;
class TEXTENGINE;
struct TEXTDRAWTARGET;

// The child window in which a text is edited in place. It turns keys and clicks into calls of its engine, shows the
// engine's text, selection and caret, and tells its owner whatever concerns more than the text.
//
// The owner may delete the window when it is told of a key, and so may anybody while a menu or a message is up.
class TEXTEDITWND : public CWnd {
 public:
  static constexpr UINT kId = 93;

  explicit TEXTEDITWND(ITipTarget& owner);
  ~TEXTEDITWND() override;

  bool Open(const EditParameters& parameters, bool hidden);
  int Close();  // Answers the height of the text.
  bool IsOpen() const { return engine_ && hwnd(); }
  ITipTarget& GetTipTarget() const { return owner_; }

  // Inserts plain text at the caret, unless only the list's values are allowed.
  void InsertText(std::string_view text);

  void Show(bool show);  // Together with the drop-down button.

  // Moves the drop-down button, if there is one. The rectangle is in twips from the window's top left corner.
  void PositionDropButton(const CRect& rect);

  COLORREF GetBackColor() const;

  bool PreTranslateMessage(MSG& message) override;

 protected:
  const MessageMap& GetMessageMap() const override;

  void OnPaint() override;
  bool OnEraseBkgnd(CDC&) override { return true; }
  bool OnSetCursor(HWND window, UINT hit, UINT message) override;
  void OnSetFocus(HWND previous) override;
  void OnKillFocus(HWND next) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnChar(UINT character, UINT repeat, UINT flags) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnLButtonDblClk(UINT keys, CPoint point) override;
  void OnMouseMove(UINT keys, CPoint point) override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  void OnRButtonUp(UINT keys, CPoint point) override;
  void OnCaptureChanged(HWND next) override;

 private:
  friend class TEXTEDITREF;

  // Showing (edit_window.cpp).
  EditorDC GetDrawTarget() const;
  void SetScaling(const Zoom& zoom);
  void Refresh();
  void RefreshAndScroll();
  void PaintText(const TEXTDRAWTARGET& target, bool repaint_all);
  void PlaceCaret(const TEXTDRAWTARGET& target);
  // Sets the caret's place in twips from the engine and answers it in pixels of `target`.
  CRect FindCaret(const TEXTDRAWTARGET& target);
  // Shows the caret at a place in pixels while the editor has the focus and nothing is selected, and removes it else.
  void ShowCaretAt(const CRect& pixels);
  void RemoveCaret();
  void ScrollToCaret(int previous_x);
  LRESULT OnMove(WPARAM, LPARAM);

  // Keys and the list (editing/edit_window_keys.cpp).
  bool AcceptsInput() const;
  void SetOptions(const ListOptions& options);
  bool HandleListKey(UINT key);
  void TakeListSelection();
  void MoveCaret(UINT key);
  void Delete(bool (TEXTENGINE::*without_selection)());
  void AfterEdit(bool changed);
  void AfterInsertion(bool complete);
  void ReportState();

  // Commands (editing/edit_window_commands.cpp).
  bool Copy();
  void OnCut();
  void OnPaste();
  void OnClear();
  void OnDeleteKey();
  void OnUpdateCopy(CCmdUI& command);
  void OnUpdateCut(CCmdUI& command);
  void OnUpdatePaste(CCmdUI& command);

  ITipTarget& owner_;
  TextDevice device_;
  std::unique_ptr<TEXTENGINE> engine_;  // From opening until closing.
  std::unique_ptr<DropDownList> list_;
  COLORREF colour_ = RGB(255, 255, 255);
  COLORREF second_colour_ = RGB(255, 255, 255);
  bool accept_formatted_ = true;
  bool painted_ = false;
  bool has_focus_ = false;         // Followed from the focus messages, so that painting need not ask.
  bool covers_same_text_ = false;  // Nothing has been painted or changed, and the parent's picture is still right.
  bool mouse_selecting_ = false;
  CRect caret_rect_;      // Twips.
  int caret_height_ = 0;  // Pixels; 0 while the window has no caret.
};
