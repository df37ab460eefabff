#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/object.h"
#include "model/attributes/char_format.h"

class CCmdUI;
class CFrameWnd;
class CTipContextDlg;
class CWnd;
class TIPWINDOW;

// What a tip bar reports to. The bar only shows a text; its environment decides which.
class ITipEnvironment : public CObject {
 public:
  // From the bar.
  virtual void OnMore() {}
  virtual void OnPriorPage() {}
  virtual void OnLinkClicked(int /*index*/) {}
  virtual bool HasTip() const { return false; }
  virtual void RefreshTip() {}  // The bar has no text, or has shown this one long enough.
  virtual void OnTipWindowDestroyed() {}
  // The panel that shows the format at the caret while the tip is edited.
  virtual CTipContextDlg* GetCharFormatPanel() const { return nullptr; }

  // From the dialog in which an author defines a tip.
  virtual void OnDefineTip() {}
  virtual uint8_t GetTipAlignment() const = 0;
  virtual void SetTipOfDay(int /*number*/) {}
  virtual void SetDefaultFormat(const CHARFORMAT&) {}
  virtual void OnTipFormatChanged() {}

  virtual void DisableAutoHelp() = 0;
};

// The autohelp bar of a frame in which forms are filled, and what it shows: the help text of the current field.
class IFillTipEnvironment : public ITipEnvironment {
 public:
  IFillTipEnvironment();
  ~IFillTipEnvironment() override;

  // Docks the bar at the left of the frame, which must allow that, with the general hint on filling as its text.
  bool Create(CFrameWnd& frame, bool visible);
  TIPWINDOW* GetTipWindow() const { return bar_.get(); }

  // The Autohelp command.
  void ToggleVisible(CWnd& frame);
  void UpdateToggleUI(CCmdUI& command) const;
  bool IsTipVisible() const;  // True as long as there is no bar.

  void SetTipText(const std::string& text);

  uint8_t GetTipAlignment() const override;
  void DisableAutoHelp() override;

 private:
  std::unique_ptr<TIPWINDOW> bar_;
};

// The general hint on filling, which the bar shows while the current field has no help text.
std::string GetFormFillingTipText();
