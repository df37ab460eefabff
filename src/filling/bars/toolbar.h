#pragma once

#include <memory>
#include <string>
#include <vector>

#include "filling/bars/button_images.h"
#include "filling/bars/tool_button.h"
#include "framework/bars/control_bar.h"

class ButtonPainter;

// The product's toolbar: a row of buttons, separators and places for combo boxes, which it lays out, draws and tracks
// itself. A click goes to the bar's owner as a command.
class QLToolBar : public CControlBar {
 public:
  static constexpr int kNoItem = -1;

  QLToolBar();
  ~QLToolBar() override;

  // `style` holds the window styles and the bar styles together.
  bool Create(HWND parent, DWORD style, UINT id);

  // Items. The adding operations answer the new item's index.
  int AddButton(UINT command);
  bool InsertButton(int index, UINT command);
  int AddSeparator(int width, UINT tip_id, bool divider);
  bool InsertSeparator(int index, int width, UINT tip_id, bool divider);
  bool RemoveItem(int index);
  int GetCount() const { return static_cast<int>(items_.size()); }
  const TOOLBUTTON& GetItem(int index) const { return items_[index]; }
  bool IsSeparator(int index) const { return HasItem(index) && items_[index].IsSeparator(); }
  int CommandToIndex(UINT command) const;
  virtual CRect GetItemRect(int index) const;  // Empty when there is no such item.
  virtual int HitTest(CPoint point) const;

  // False when no button has that command.
  bool SetButtonText(UINT command, std::string text);
  bool SetButtonImages(UINT command, const ButtonImages& images);
  bool SetCheckable(UINT command, bool checkable);

  void EnableButton(int index, bool enable);
  void SetButtonCheck(int index, bool check);

  // Modes.
  void SetButtonSizes(CSize small_size, CSize large_size);
  void SetImageSizes(CSize small_size, CSize large_size);
  void SetLargeButtons(bool large);
  void SetColorButtons(bool colour);
  void SetShowLabels(bool show);
  void SetTrackingButtons(bool tracking);
  bool IsLarge() const { return large_; }
  bool HasLabels() const { return show_labels_; }
  bool IsTracking() const { return tracking_; }

  UINT HelpIdAt(CPoint point) const override;
  CSize CalcFixedLayout(bool stretch, bool horizontal) override;
  void OnUpdateCmdUI(CFrameWnd& target, bool disable_if_no_handler) override;
  std::optional<Tool> OnToolHitTest(CPoint point) const override;

 protected:
  // After every layout: moves the controls that lie over placeholders.
  virtual void PositionControls() {}

  const MessageMap& GetMessageMap() const override;
  void OnBarStyleChange() override;
  void DoPaint(CDC& dc) override;
  void OnSize(UINT type, int width, int height) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  void OnMouseMove(UINT keys, CPoint point) override;
  void OnCaptureChanged(HWND next) override;
  void OnTimer(UINT_PTR id) override;

 private:
  bool HasItem(int index) const { return index >= 0 && index < GetCount(); }

  bool InsertItem(int index, TOOLBUTTON item);
  TOOLBUTTON* FindButton(UINT command);
  void SetItemState(int index, bool TOOLBUTTON::*state, bool on);

  CSize button_size() const { return large_ ? large_button_ : small_button_; }
  CSize image_size() const { return large_ ? large_image_ : small_image_; }
  int LengthOf(const TOOLBUTTON& item) const { return item.width.value_or(button_size().cx); }
  bool RunsHorizontally() const;
  CRect CalcInsideRect(const CRect& rect, bool horizontal) const;
  void Layout();
  void RebuildImages();
  void OnItemsChanged();

  int EnabledButtonAt(CPoint point) const;
  bool IsCursorOverBar() const;
  void UpdateTracking(CPoint point);
  void SetHotButton(int index);
  void EndPress();
  void ReleaseIdleCapture();
  void CancelTracking();
  LRESULT OnCancelMode(WPARAM, LPARAM);

  std::vector<TOOLBUTTON> items_;
  std::unique_ptr<ButtonPainter> painter_;
  bool images_are_stale_ = true;

  CSize small_button_{23, 22};
  CSize large_button_{65, 50};
  CSize small_image_{16, 15};
  CSize large_image_{24, 22};
  bool large_ = true;
  bool colour_ = true;
  bool show_labels_ = true;
  bool tracking_ = true;

  int pressed_index_ = kNoItem;
  int hot_index_ = kNoItem;
};

constexpr int GetSeparatorWidth() { return 5; }

// These give a bar what the user's settings ask for.
void ApplyToolTipSetting(QLToolBar& bar);
void ApplyButtonSizes(QLToolBar& bar);
