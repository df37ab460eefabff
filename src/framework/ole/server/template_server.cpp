#include "framework/ole/server/template_server.h"

#include "framework/base/library_call.h"
#include "framework/documents/document_template.h"
#include "framework/ole/com_object.h"
#include "framework/ole/ole_server_doc.h"

namespace {

class DocumentFactory : public ComObject<IClassFactory> {
 public:
  explicit DocumentFactory(CDocTemplate& document_template) : template_(&document_template) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) override {
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return GuardedComCall([&] {
      // Until the container gives it something to load, it is an empty document in a hidden frame.
      auto* document = template_ ? dynamic_cast<COleServerDoc*>(template_->OpenDocumentFile({}, false)) : nullptr;
      return document ? document->GetServerObject()->QueryInterface(id, object) : E_FAIL;
    });
  }

  // The program's life is its user's business, not the containers'.
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

 private:
  Watched<CDocTemplate> template_;
};

}  // namespace

bool COleTemplateServer::ConnectTemplate(const CLSID& class_id, CDocTemplate& document_template, CLSCTX context) {
  Revoke();
  const ComPtr<IClassFactory> factory(new DocumentFactory(document_template));
  if (FAILED(CoRegisterClassObject(class_id, factory, context, REGCLS_MULTIPLEUSE, &registration_))) return false;
  document_template.SetServedClass(class_id);
  return true;
}

void COleTemplateServer::Revoke() {
  if (registration_) CoRevokeClassObject(std::exchange(registration_, 0));
}
