#pragma once

#include "model/objects/buttons/button.h"

class ACTION_LIST;

// A button that runs a list of actions, which it stores and copies with itself. The filler runs them when the view
// presses the button (`RunActionButton`), and the designer edits them (`EditActionButton`).
class FActionButton : public FBUTTON {
 public:
  FActionButton();
  ~FActionButton() override;

  ObjectType GetType() const override { return ObjectType::ActionButton; }
  std::unique_ptr<FORMOBJ> Clone() const override;
  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;

  ACTION_LIST& actions() { return *actions_; }
  const ACTION_LIST& actions() const { return *actions_; }

  std::string GetCaption() const override { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }

  void FireClick(void* script_host) override;

 private:
  std::string caption_;
  std::unique_ptr<ACTION_LIST> actions_;
};
