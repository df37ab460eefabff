// The form document as a file attached to a mail message. Sending it is in links/mail.

#include "framework/base/text.h"
#include "framework/io/path.h"
#include "links/fax/fax_manager.h"
#include "links/mail/mail_message.h"
#include "model/document/form_document.h"
#include "resources/document_ids.h"

VLMessage& FDOCUMENT::GetMailMessage() {
  if (!mail_message_) mail_message_ = std::make_unique<VLMessage>();
  return *mail_message_;
}

std::string FDOCUMENT::GetMailSubjectPrefix() const { return LoadText(IDS_FORM_MAIL_SUBJECT_PREFIX); }

bool FDOCUMENT::AttachToMailMessage(bool fax) {
  // The fax manager is sent the printed pages, and only takes the file's name from the attachment.
  const bool file_is_current = !GetPathName().empty() && !IsModified() && !WantsTempAttachment();
  if (file_is_current || (fax && IsWinFaxInstalled())) {
    AttachFile(GetPathName(), GetAttachmentTitle(), false);
    return true;
  }
  if (!SaveTempCopy()) return false;
  AttachFile(temp_file_path_, GetAttachmentTitle(), true);
  return true;
}

std::string FDOCUMENT::GetAttachmentTitle() const {
  if (!GetPathName().empty()) return FileNameOf(GetPathName());
  const std::string title = GetPlainTitle();
  return title.find('.') == std::string::npos ? title + GetFileExtension() : title;
}

void FDOCUMENT::AttachFile(const std::string& path, const std::string& title, bool temporary) {
  GetMailMessage().AddFileDesc(path.c_str(), title.c_str());
  temp_file_path_ = path;
  attachment_is_temporary_ = temporary;
}
