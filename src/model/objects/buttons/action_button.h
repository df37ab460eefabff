#pragma once

#include "model/objects/buttons/button.h"

class ACTION_LIST;

// A button that runs a list of actions.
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

  // These three are defined beside the actions, in filling/actions.
  bool Edit(FDOCUMENT& document, ObjectView& view) override;
  void FireClick(void* script_host) override;
  bool Run(FDOCUMENT& document, bool& keep_going) override;

 private:
  std::string caption_;
  std::unique_ptr<ACTION_LIST> actions_;
};
