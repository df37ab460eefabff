/*
 * Gives an OLE container the size and the picture of a form's first page. The size comes straight
 * from the model, while drawing first prepares a presentation context whose mapping turns page
 * twips into device pixels.
 */
#include "model/document/server_item.h"

#include "model/document/form_document.h"
#include "model/drawing/draw_context.h"
#include "model/objects/core/object_list.h"
#include "model/pages/layout.h"

SERVERITEM::SERVERITEM(FDOCUMENT& document) : COleServerItem(document), model_(document.GetFormModel()) {}

void SERVERITEM::Serialize(CArchive& archive) {
  if (!IsLinkedItem()) GetDocument().Serialize(archive);
}

// A form that is being loaded, or that failed to load, has no page.
std::optional<CSize> SERVERITEM::OnGetExtent(DVASPECT aspect) {
  if (aspect == DVASPECT_CONTENT && model_.IsValid()) return model_.GetPageSizeHimetric();
  return COleServerItem::OnGetExtent(aspect);
}

bool SERVERITEM::OnDraw(CDC& dc) {
  DRAWCONTEXT context;
  PrepareDrawContext(context, dc);
  return model_.GetObjects().DrawPage(context, 1);
}

// The output kind and the device context must be in place before the mapping, since the setters
// consult both. The map mode precedes the extents because GDI ignores extents in fixed modes. At
// 96 dots per inch, 12240 twips become 816 pixels.
void SERVERITEM::PrepareDrawContext(DRAWCONTEXT& context, CDC& dc) const {
  const CSize page = model_.GetPageSizeTwips();
  const CSize pixels(MulDiv(page.cx, dc.GetDeviceCaps(LOGPIXELSX), kTwipsPerInch),
                     MulDiv(page.cy, dc.GetDeviceCaps(LOGPIXELSY), kTwipsPerInch));
  context.output_kind = OutputKind::Presentation;
  context.page_size = page;
  context.presentation_extent = pixels;
  context.printer = model_.GetLayouts().GetHead().GetPrinter();

  context.SetDC(dc);
  context.SetMapMode(MM_ANISOTROPIC);
  context.SetWindowOrg(0, 0);
  context.SetViewportOrg(0, 0);
  context.SetWindowExt(page.cx, page.cy);
  context.SetViewportExt(pixels.cx, pixels.cy);
}
