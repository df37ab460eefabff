#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/windows/property_sheet.h"
#include "host/application/summary_info.h"

// A page of the summary information sheet. It works on a copy, which it brings up to date whenever the user leaves it.
class SummaryPage : public CPropertyPage {
 protected:
  using TextControls = std::vector<std::pair<int, std::string*>>;

  SummaryPage(UINT template_id, bool read_only) : CPropertyPage(template_id), read_only_(read_only) {}

  virtual TextControls GetTextControls() = 0;
  void SetUpEdit(int id, const std::string& text);
  bool OnInitDialog() override;
  bool OnKillActive() override;

 private:
  bool read_only_;
};

// The page of the summary information that describes the form.
class FormSummaryPage : public SummaryPage {
 public:
  FormSummaryPage(FORMSUMMARY summary, bool read_only);

  const FORMSUMMARY& summary() const { return summary_; }

 private:
  TextControls GetTextControls() override;
  bool OnInitDialog() override;
  bool OnKillActive() override;
  bool TakeNumber(int id, uint32_t& number);

  FORMSUMMARY summary_;
};

// The page of the summary information that says whom to ask about the form.
class ContactPage : public SummaryPage {
 public:
  ContactPage(CONTACTINFO contact, bool read_only);

  const CONTACTINFO& contact() const { return contact_; }

 private:
  TextControls GetTextControls() override;

  CONTACTINFO contact_;
};
