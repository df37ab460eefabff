#pragma once

#include <cstdint>
#include <string>

struct IStorage;

// What the designer says about the form.
struct FORMSUMMARY {
  static constexpr uint8_t kTag = 'B';

  // Calls `visit(tag, member)` for each member, with the tag of its record in the stream.
  template <class Visitor>
  void ForEachField(Visitor visit) {
    visit(0x81, title);
    visit(0x82, number);
    visit(0x83, subject);
    visit(0x84, description);
    visit(0x85, version_major);
    visit(0x86, version_minor);
    visit(0x87, version_date);
    visit(0x88, approval);
    visit(0x89, expiration);
  }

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
  static constexpr uint8_t kTag = 'C';

  template <class Visitor>
  void ForEachField(Visitor visit) {
    visit(0x81, designer);
    visit(0x82, designer_email);
    visit(0x83, company);
    visit(0x84, department);
    visit(0x85, contact);
    visit(0x86, phone);
    visit(0x87, contact_email);
    visit(0x88, web_site);
  }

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
