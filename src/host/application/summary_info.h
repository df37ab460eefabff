#pragma once

#include <cstdint>
#include <string>

struct IStorage;

inline constexpr char kSummaryInfoStream[] = "VLSummaryInfo";

// What the designer says about the form.
struct FORMSUMMARY {
  std::string title;
  std::string number;
  std::string subject;
  std::string description;
  uint32_t version_major = 0;
  uint32_t version_minor = 0;
  std::string version_date;
  std::string approval;
  std::string expiration;
};

// Who made the form, and whom to ask about it.
struct CONTACTINFO {
  std::string designer;
  std::string designer_email;
  std::string company;
  std::string department;
  std::string contact;
  std::string phone;
  std::string contact_email;
  std::string web_site;
};

// Reads a form file's summary information and shows it. Writing it is the summary library's business.
class FormsDocSummaryInfo {
 public:
  // False when the stream is missing or damaged; what was read before the damage is kept.
  bool Read(IStorage* storage);
  // True when the user pressed OK.
  bool DoDialog(bool read_only);

  const std::string& GetTitle() const { return summary_.title; }
  uint32_t GetVersionMajor() const { return summary_.version_major; }
  uint32_t GetVersionMinor() const { return summary_.version_minor; }
  const FORMSUMMARY& summary() const { return summary_; }
  const CONTACTINFO& contact() const { return contact_; }

 private:
  FORMSUMMARY summary_;
  CONTACTINFO contact_;
};
