#pragma once

#include <functional>
#include <optional>
#include <string>

#include "fielddata/text/editing/edit_parameters.h"
#include "framework/gdi/gdi_objects.h"
#include "framework/windows/list_controls.h"
#include "framework/windows/window.h"

// The window that carries the list box of a drop-down list.
class TEXTEDITAUX : public CWnd {
 public:
  static constexpr UINT kListBoxId = 333;

  explicit TEXTEDITAUX(std::function<void()> on_pick) : on_pick_(std::move(on_pick)) {}

 protected:
  bool OnCommand(WPARAM wparam, LPARAM lparam) override;

 private:
  std::function<void()> on_pick_;
};

// The button that shows and hides a drop-down list.
class DROPDOWNBTN : public CWnd {
 public:
  static constexpr UINT kId = 334;

  explicit DROPDOWNBTN(std::function<void()> on_click) : on_click_(std::move(on_click)) {}

 protected:
  bool OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  std::function<void()> on_click_;
};

// The values that an editor offers, with the button that shows them. Both are siblings of the editor, since the list
// lies outside it. The list is in step while its selection stands for the editor's text.
class DropDownList {
 public:
  // `on_pick` is called when the user clicks a value.
  DropDownList(CWnd& editor, const ListOptions& options, const Zoom& zoom, std::function<void()> on_pick);

  bool IsListOnly() const { return options_.list_only; }
  const CRect& GetButtonRect() const { return options_.button_rect; }

  // These put the list and the button where the editor's position and the zoom want them.
  void Place();
  void SetZoom(const Zoom& zoom);
  void SetButtonRect(const CRect& rect);

  // The editor keeps the focus.
  void Show(bool show);
  void ShowButton(bool show);  // The list goes with it, but does not come back with it.
  void Toggle() { Show(!(carrier_.GetStyle() & WS_VISIBLE)); }

  std::optional<std::string> GetSelection() const;
  void MoveSelection(int entries);
  // Selects the entry that equals the text; where there is none, the entry `otherwise`.
  void Match(const std::string& text, int otherwise = -1);
  void DropSelection();
  bool IsInStep() const { return in_step_; }

 private:
  CListBox list() const { return CListBox(list_box_.hwnd()); }
  CRect ToParent(const CRect& twips) const;

  CWnd& editor_;
  ListOptions options_;
  CSize pixels_per_inch_;  // At the zoom.
  CFont font_;
  TEXTEDITAUX carrier_;
  CWnd list_box_;
  DROPDOWNBTN button_;
  bool in_step_ = false;
};
