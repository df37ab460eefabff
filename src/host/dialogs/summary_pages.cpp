/*
 * Carries text between the pages' controls and their copies of the summary. A page lists its text
 * controls as pairs of control id and string pointer; the base class walks that list to fill the
 * edits and again to read them back. The two version numbers are not strings, so the form page
 * handles them itself, before the base class does its part.
 */
#include "host/dialogs/summary_pages.h"

#include <algorithm>
#include <charconv>

#include "framework/windows/message_box.h"
#include "resources/document_ids.h"
#include "resources/framework_ids.h"

// On a read-only page the edits show their text but refuse typing.
void SummaryPage::SetUpEdit(int id, const std::string& text) {
  constexpr int kTextLimit = 450;
  SetItemText(id, text);
  LimitItemText(id, kTextLimit);
  ::SendMessage(GetDlgItem(id), EM_SETREADONLY, read_only_, 0);
}

bool SummaryPage::OnInitDialog() {
  for (const auto& [id, text] : GetTextControls()) SetUpEdit(id, *text);
  return true;
}

bool SummaryPage::OnKillActive() {
  // The pointers lead into the page's own member, so this writes straight to its copy.
  for (const auto& [id, text] : GetTextControls()) *text = GetItemText(id);
  return true;
}

FormSummaryPage::FormSummaryPage(FORMSUMMARY summary, bool read_only)
    : SummaryPage(IDD_SUMMARY_FORM, read_only), summary_(std::move(summary)) {}

SummaryPage::TextControls FormSummaryPage::GetTextControls() {
  return {
      {IDC_SUMMARY_TITLE, &summary_.title},
      {IDC_SUMMARY_NUMBER, &summary_.number},
      {IDC_SUMMARY_SUBJECT, &summary_.subject},
      {IDC_SUMMARY_DESCRIPTION, &summary_.description},
      {IDC_SUMMARY_VERSION_DATE, &summary_.version_date},
      {IDC_SUMMARY_APPROVAL, &summary_.approval},
      {IDC_SUMMARY_EXPIRATION, &summary_.expiration},
  };
}

bool FormSummaryPage::OnInitDialog() {
  SetUpEdit(IDC_SUMMARY_VERSION_MAJOR, std::to_string(summary_.version_major));
  SetUpEdit(IDC_SUMMARY_VERSION_MINOR, std::to_string(summary_.version_minor));
  return SummaryPage::OnInitDialog();
}

bool FormSummaryPage::OnKillActive() {
  // The numbers go first: a bad one ends the chain before any text is taken, and the false result
  // keeps the user on the page.
  return TakeNumber(IDC_SUMMARY_VERSION_MAJOR, summary_.version_major) &&
         TakeNumber(IDC_SUMMARY_VERSION_MINOR, summary_.version_minor) && SummaryPage::OnKillActive();
}

bool FormSummaryPage::TakeNumber(int id, uint32_t& number) {
  const std::string text = GetItemText(id);
  // For blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the range is empty and
  // the parse fails. For " 12 " the range covers just "12".
  const char* last = text.data() + (text.find_last_not_of(' ') + 1);
  const char* first = std::find_if(text.data(), last, [](char c) { return c != ' '; });
  // The whole range must be digits: "1.5" stops at the dot, "-1" has no digit at its start, and a
  // number beyond 32 bits gives a range error.
  if (const auto [end, error] = std::from_chars(first, last, number); error == std::errc() && end == last) return true;
  ShowMessage(IDS_ENTER_POSITIVE_INTEGER);
  FocusItem(id);
  return false;
}

ContactPage::ContactPage(CONTACTINFO contact, bool read_only)
    : SummaryPage(IDD_SUMMARY_CONTACT, read_only), contact_(std::move(contact)) {}

SummaryPage::TextControls ContactPage::GetTextControls() {
  return {
      {IDC_CONTACT_DESIGNER, &contact_.designer},   {IDC_CONTACT_DESIGNER_EMAIL, &contact_.designer_email},
      {IDC_CONTACT_COMPANY, &contact_.company},     {IDC_CONTACT_DEPARTMENT, &contact_.department},
      {IDC_CONTACT_NAME, &contact_.contact},        {IDC_CONTACT_PHONE, &contact_.phone},
      {IDC_CONTACT_EMAIL, &contact_.contact_email}, {IDC_CONTACT_WEB_SITE, &contact_.web_site},
  };
}
