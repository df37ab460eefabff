#pragma once

#include <string>

#include "filling/document/fill_document.h"

// The document of a form that is shown in the browser. It keeps the user's entries in the local cache, offers them
// again when the form comes back, and submits them to a web server.
class FPLUGINDOCUMENT : public FILLDOCUMENT {
 public:
  FPLUGINDOCUMENT();
  ~FPLUGINDOCUMENT() override;

  bool OnOpenDocument(const std::string& path) override;
  void OnCloseDocument() override;
  bool ValidateFields(bool show_message, bool make_current) override;
  bool IsPlugInDocument() const override { return true; }
  bool WantsTempAttachment() const override { return true; }
  void Submit(const std::string& address, bool binary) override;
};
