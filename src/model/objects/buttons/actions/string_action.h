#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "model/objects/buttons/actions/button_action.h"

// Base of the actions whose first parameter is a text: a recipient's name, a file name or a web address.
class STRING_ACTION : public BUTTON_ACTION {
 public:
  explicit STRING_ACTION(std::string text = {}) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 protected:
  bool HasParameters() const override { return true; }
  void WriteParameters(RECORDARCHIVE& records) const override;
  void ReadParameters(RECORDARCHIVE& records) override;

  std::string text_;
};

// A text among an action's parameters: its length in 16 bits, then its bytes.
void WriteActionText(RECORDARCHIVE& records, std::string_view text);
std::string ReadActionText(RECORDARCHIVE& records);

// The text of a kind of action with what it acts on filled in. Dots stand for a subject that is not known yet.
std::string FormatKindText(UINT kind_text_id, const std::string& subject = {});
