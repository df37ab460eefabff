#pragma once

#include <ole2.h>

class CDocTemplate;

// Offers the documents of a template to containers, as the objects of an OLE class.
class COleTemplateServer {
 public:
  COleTemplateServer() = default;
  ~COleTemplateServer() { Revoke(); }
  COleTemplateServer(const COleTemplateServer&) = delete;
  COleTemplateServer& operator=(const COleTemplateServer&) = delete;

  // The template's documents must be `COleServerDoc`s. Registers the class factory for callers of that context.
  bool ConnectTemplate(const CLSID& class_id, CDocTemplate& document_template, CLSCTX context = CLSCTX_LOCAL_SERVER);
  void Revoke();

 private:
  DWORD registration_ = 0;
};
