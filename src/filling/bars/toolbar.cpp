#include "filling/bars/toolbar.h"

#include <algorithm>
#include <utility>

#include "filling/bars/button_painter.h"
#include "framework/commands/command_ui.h"
#include "framework/documents/frame_window.h"
#include "model/system/user_settings.h"

namespace {

// Between the bar's borders and its items.
constexpr int kEndMargin = 6;
constexpr int kSideMargin = 2;

constexpr UINT kCommandHelpBase = 0x10000;

// A toolbar button as its update handler sees it.
class QLToolCmdUI : public CCmdUI {
 public:
  QLToolCmdUI(QLToolBar& bar, int index) : CCmdUI(bar.GetItem(index).command), bar_(bar), index_(index) {}

  void Enable(bool enable) override {
    CCmdUI::Enable(enable);
    bar_.EnableButton(index_, enable);
  }
  void SetCheck(bool checked) override { bar_.SetButtonCheck(index_, checked); }

 private:
  QLToolBar& bar_;
  int index_;
};

}  // namespace

QLToolBar::QLToolBar() : painter_(std::make_unique<ButtonPainter>()) {}

QLToolBar::~QLToolBar() = default;

const MessageMap& QLToolBar::GetMessageMap() const {
  static const MessageMap map = CControlBar::GetMessageMap().With({
      on::Message(WM_CANCELMODE, &QLToolBar::OnCancelMode),
  });
  return map;
}

bool QLToolBar::Create(HWND parent, DWORD style, UINT id) {
  if (!CreateBar(parent, style & ~kBarStyleBits, style & kBarStyleBits, id)) return false;
  Layout();
  return true;
}

int QLToolBar::AddButton(UINT command) {
  InsertButton(GetCount(), command);
  return GetCount() - 1;
}

bool QLToolBar::InsertButton(int index, UINT command) {
  return InsertItem(index, {.command = command, .tip_id = command});
}

int QLToolBar::AddSeparator(int width, UINT tip_id, bool divider) {
  InsertSeparator(GetCount(), width, tip_id, divider);
  return GetCount() - 1;
}

bool QLToolBar::InsertSeparator(int index, int width, UINT tip_id, bool divider) {
  return InsertItem(index, {.tip_id = tip_id, .width = width, .divider = divider});
}

bool QLToolBar::InsertItem(int index, TOOLBUTTON item) {
  if (index < 0 || index > GetCount()) return false;
  CancelTracking();
  items_.insert(items_.begin() + index, std::move(item));
  OnItemsChanged();
  return true;
}

bool QLToolBar::RemoveItem(int index) {
  if (!HasItem(index)) return false;
  CancelTracking();
  items_.erase(items_.begin() + index);
  OnItemsChanged();
  return true;
}

int QLToolBar::CommandToIndex(UINT command) const {
  const auto item = std::ranges::find(items_, command, &TOOLBUTTON::command);
  return item == items_.end() ? kNoItem : static_cast<int>(item - items_.begin());
}

TOOLBUTTON* QLToolBar::FindButton(UINT command) {
  const int index = CommandToIndex(command);
  return index == kNoItem ? nullptr : &items_[index];
}

CRect QLToolBar::GetItemRect(int index) const { return HasItem(index) ? items_[index].rect : CRect(); }

int QLToolBar::HitTest(CPoint point) const {
  const auto item = std::ranges::find_if(items_, [&](const TOOLBUTTON& each) { return each.rect.PtInRect(point); });
  return item == items_.end() ? kNoItem : static_cast<int>(item - items_.begin());
}

bool QLToolBar::SetButtonText(UINT command, std::string text) {
  TOOLBUTTON* button = FindButton(command);
  if (!button) return false;
  button->label_size = painter_->MeasureLabel(text);
  button->label = std::move(text);
  if (!images_are_stale_) InvalidateRect(button->rect);  // Otherwise the whole bar is about to be painted.
  return true;
}

bool QLToolBar::SetButtonImages(UINT command, const ButtonImages& images) {
  TOOLBUTTON* button = FindButton(command);
  if (!button) return false;
  button->images = images;
  RebuildImages();
  return true;
}

bool QLToolBar::SetCheckable(UINT command, bool checkable) {
  TOOLBUTTON* button = FindButton(command);
  if (!button) return false;
  button->checkable = checkable;
  if (!checkable) SetButtonCheck(CommandToIndex(command), false);
  return true;
}

void QLToolBar::EnableButton(int index, bool enable) { SetItemState(index, &TOOLBUTTON::disabled, !enable); }

void QLToolBar::SetButtonCheck(int index, bool check) {
  if (HasItem(index)) SetItemState(index, &TOOLBUTTON::checked, check && items_[index].checkable);
}

void QLToolBar::SetItemState(int index, bool TOOLBUTTON::*state, bool on) {
  if (!HasItem(index) || std::exchange(items_[index].*state, on) == on) return;
  InvalidateRect(items_[index].rect, false);
  UpdateWindow();
}

void QLToolBar::SetButtonSizes(CSize small_size, CSize large_size) {
  small_button_ = small_size;
  large_button_ = large_size;
  OnItemsChanged();
}

void QLToolBar::SetImageSizes(CSize small_size, CSize large_size) {
  small_image_ = small_size;
  large_image_ = large_size;
  RebuildImages();
}

void QLToolBar::SetLargeButtons(bool large) {
  if (std::exchange(large_, large) != large) OnItemsChanged();
}

void QLToolBar::SetColorButtons(bool colour) {
  if (std::exchange(colour_, colour) != colour) RebuildImages();
}

void QLToolBar::SetShowLabels(bool show) {
  if (std::exchange(show_labels_, show) != show) Invalidate();
}

void QLToolBar::SetTrackingButtons(bool tracking) {
  if (std::exchange(tracking_, tracking) == tracking) return;
  CancelTracking();
  Invalidate();
}

void QLToolBar::OnItemsChanged() {
  Layout();
  RebuildImages();
}

// The work waits for the next paint, since a bar is built in many small steps.
void QLToolBar::RebuildImages() {
  if (!std::exchange(images_are_stale_, true)) Invalidate();
}

void QLToolBar::OnBarStyleChange() {
  Layout();
  Invalidate();
}

void QLToolBar::OnSize(UINT, int, int) { OnBarStyleChange(); }

// A bar that lies on no side of a frame goes by its shape.
bool QLToolBar::RunsHorizontally() const {
  if (GetBarStyle() & CBRS_ALIGN_ANY) return IsHorizontal();
  const CRect client = GetClientRect();
  return client.Height() < client.Width() || client.Height() == 0;
}

CRect QLToolBar::CalcInsideRect(const CRect& rect, bool horizontal) const {
  const CRect inside = InsideBorders(rect);
  return horizontal ? inside.Inflated(-kEndMargin, -kSideMargin) : inside.Inflated(-kSideMargin, -kEndMargin);
}

void QLToolBar::Layout() {
  const bool horizontal = RunsHorizontally();
  CPoint next = CalcInsideRect({}, horizontal).TopLeft();
  for (TOOLBUTTON& item : items_) {
    const int length = LengthOf(item);
    item.rect = {next, horizontal ? CSize(length, button_size().cy) : CSize(button_size().cx, length)};
    (horizontal ? next.x : next.y) += length;
  }
  if (hwnd()) PositionControls();
}

CSize QLToolBar::CalcFixedLayout(bool stretch, bool horizontal) {
  int length = 0;
  for (const TOOLBUTTON& item : items_) length += LengthOf(item);
  const CSize allowance = -CalcInsideRect({}, horizontal).Size();
  if (horizontal) return {stretch ? kAnyLength : length + allowance.cx, button_size().cy + allowance.cy};
  return {button_size().cx + allowance.cx, stretch ? kAnyLength : length + allowance.cy};
}

void QLToolBar::DoPaint(CDC& dc) {
  const ButtonPainter::Look look{button_size(), image_size(), tracking_, large_ && show_labels_};
  if (std::exchange(images_are_stale_, false) || painter_->HaveSystemColoursChanged()) {
    const auto in_colour = large_ ? &ButtonImages::large_colour : &ButtonImages::small_colour;
    const auto in_mono = large_ ? &ButtonImages::large_mono : &ButtonImages::small_mono;
    painter_->LoadImages(items_, colour_ ? in_colour : in_mono, look);
  }

  CControlBar::DoPaint(dc);
  for (int index = 0; index < GetCount(); ++index) {
    const TOOLBUTTON& item = items_[index];
    if (!RectVisible(dc, &item.rect)) continue;
    if (!item.IsSeparator()) {
      painter_->DrawButton(dc, item, index, look);
    } else if (item.divider && look.flat && !look.labels) {
      painter_->DrawDivider(dc, item.rect, GetClientRect().Size(), RunsHorizontally());
    }
  }
}

void QLToolBar::OnUpdateCmdUI(CFrameWnd& target, bool disable_if_no_handler) {
  if (!IsWindowVisible()) return;
  for (int index = 0; index < GetCount(); ++index) {
    if (items_[index].IsSeparator() || items_[index].pressed) continue;
    QLToolCmdUI(*this, index).DoUpdate(target, disable_if_no_handler);
  }
  UpdateControls(hwnd(), target);
}

std::optional<CControlBar::Tool> QLToolBar::OnToolHitTest(CPoint point) const {
  const int index = HitTest(point);
  if (index == kNoItem) return std::nullopt;
  return Tool{items_[index].tip_id, items_[index].rect};
}

UINT QLToolBar::HelpIdAt(CPoint point) const {
  const auto tool = OnToolHitTest(point);
  return tool ? kCommandHelpBase + tool->id : 0;
}

void ApplyToolTipSetting(QLToolBar& bar) {
  const DWORD tips = GetUserSettings().show_tool_tips ? CBRS_TOOLTIPS : 0;
  bar.SetBarStyle((bar.GetBarStyle() & ~CBRS_TOOLTIPS) | tips);
}

// Labels come and go with the height of the large buttons: the lower one leaves no room for them.
void ApplyButtonSizes(QLToolBar& bar) {
  const USERSETTINGS& settings = GetUserSettings();
  bar.SetButtonSizes({23, 22}, settings.button_text ? CSize(56, 46) : CSize(32, 32));
  bar.SetLargeButtons(settings.large_buttons);
}
