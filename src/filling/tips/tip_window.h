#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "fielddata/text/editing/edit_ref.h"
#include "fielddata/text/editing/tip_target.h"
#include "fielddata/text/link_area.h"
#include "framework/bars/control_bar.h"

class CTipContextDlg;
class ITipEnvironment;

// The autohelp bar: a short formatted text on light yellow, with up to three links below it. Its environment decides
// what it shows and hears of the clicks. An author can edit the text in the bar.
class TIPWINDOW : public CControlBar, public ITipTarget {
 public:
  enum class Link { PriorPage, More, Close };

  TIPWINDOW();
  ~TIPWINDOW() override;

  // In `parent` when that is given, the dock that the bar is to go to, and in the frame otherwise.
  bool Create(CWnd& frame, HWND parent = nullptr);
  void Show(bool show);  // The frame closes or makes the gap.
  void Close() { Show(false); }

  ITipEnvironment* GetEnvironment() const { return environment_; }
  void SetEnvironment(ITipEnvironment* environment) { environment_ = environment; }

  const std::string& GetText() const { return text_; }
  const CHARFORMAT& GetFormat() const { return style_.format; }
  void SetText(std::string text) { text_ = std::move(text); }
  void RedrawText();
  // A new tip, which gets its full time before the environment is asked for the next.
  void SetTip(std::string text, uint8_t alignment, const CHARFORMAT& format);

  void SetButtonFlags(bool prior_page, bool more);
  // None for a link that is not shown.
  std::optional<CRect> GetButtonRect(Link link) const;

  // Editing the text in place.
  TEXTEDITREF& GetEditor() { return editor_; }
  void OpenEditor();
  void TakeEditText();  // Closes the editor and keeps its text.

  CSize CalcFixedLayout(bool stretch, bool horizontal) override;
  void OnDockResized() override { Invalidate(); }  // The links follow the dock's edge.

  // ITipTarget:
  void OnCharFormatChanged(const CHARFORMAT& format) override;
  bool ScrollPointIntoView(int, int) override { return false; }
  void ScrollObjectIntoView() override {}

 protected:
  void DoPaint(CDC& dc) override;
  bool OnEraseBkgnd(CDC& dc) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  const MessageMap& GetMessageMap() const override;
  bool OnSetCursor(HWND window, UINT hit, UINT message) override;
  void OnTimer(UINT_PTR id) override;
  LRESULT OnMove(WPARAM, LPARAM);

 private:
  static constexpr size_t kMostLinkAreas = 20;

  // Painting and its geometry (tip_window_painting.cpp). What can be seen takes a device context to find, so a
  // paint or a hit test finds it once and hands it on.
  CRect GetWindowClipBox() const;
  CRect GetVisibleRect(const CRect& window_clip) const;
  CRect GetVisibleRect() const { return GetVisibleRect(GetWindowClipBox()); }
  static CRect GetPlace(int row, const CRect& visible);
  std::optional<CRect> GetButtonRect(Link link, const CRect& visible) const;
  CRect GetTextRect(const CRect& visible) const;
  TextStyle GetTextStyle() const;
  bool DeferToFullRepaint(const CRect& clip, const CRect& window_clip);
  void DrawDockedEdge(CDC& dc, const CRect& visible) const;
  void DrawLinks(CDC& dc, const CRect& visible) const;
  void RenderText(CDC& dc, const CRect& visible) const;

  std::optional<Link> HitButton(CPoint point) const;
  std::optional<int> HitLinkArea(CPoint point) const;
  void StartTipTimer();

  ITipEnvironment* environment_ = nullptr;
  std::string text_;
  TextStyle style_;
  bool large_text_ = false;
  TEXTEDITREF editor_;
  Watched<CTipContextDlg> format_panel_;
  std::array<HLINKAREA, kMostLinkAreas> link_areas_;
  bool shows_prior_page_ = false;
  bool shows_more_ = false;
  bool full_repaint_ = false;
};
