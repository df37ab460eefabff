#pragma once

#include <string>

#include "framework/windows/dialog.h"

class VLMailer;

// Shows lines of subject, sender and date, parted by TABs, in three columns.
class CMessageListBox : public CWnd {
 protected:
  bool OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  void DrawItem(const DRAWITEMSTRUCT& item) const;
};

// Lets the user pick a mail that carries a form's contents: one for this form or, on request, for any.
class CImportMessageDlg : public CDialog {
 public:
  CImportMessageDlg(VLMailer& mailer, std::string form_name);

  // After OK.
  unsigned long message_id() const { return message_id_; }
  bool delete_on_import() const { return delete_on_import_; }

 protected:
  const MessageMap& GetMessageMap() const override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void FillMessageList(bool this_form_only);
  void OnAllMessages() { FillMessageList(false); }

  VLMailer& mailer_;
  std::string form_name_;
  CMessageListBox list_;
  unsigned long message_id_ = 0;
  bool delete_on_import_ = false;
};
