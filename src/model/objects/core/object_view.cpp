#include "model/objects/core/object_view.h"

#include "model/document/form_document.h"

int ObjectView::OnCreate(CREATESTRUCT& create) {
  const int result = CView::OnCreate(create);  // Which adds the view to its document.
  if (FDOCUMENT* document = GetFormDocument()) document->AddObjectView(*this);
  return result;
}

void ObjectView::PostNcDestroy() {
  if (FDOCUMENT* document = GetFormDocument()) document->RemoveObjectView(*this);
  CView::PostNcDestroy();
}
