#include "host/frames/hosted_frame.h"

#include "host/application/forms_app.h"

bool CRQVFrameWnd::PreCreateWindow(CREATESTRUCT& create) {
  if (!CFrameWnd::PreCreateWindow(create)) return false;
  create.style = WS_CHILD | WS_VISIBLE;
  // The host keeps it filling its window. Made at that size, its bars and its view are laid out once, not first at
  // nothing and then again.
  if (CRect room; create.hwndParent && ::GetClientRect(create.hwndParent, &room)) {
    create.x = room.left;
    create.y = room.top;
    create.cx = room.Width();
    create.cy = room.Height();
  }
  return true;
}

void CRQVFrameWnd::OnClose() {
  if (!CloseProcAllows() || AfxGetMainWnd() != this) return;
  auto& application = static_cast<CRQVApp&>(*AfxGetApp());
  if (!GetActiveDocument() && !application.SaveAllModified()) return;
  application.HideApplication();
  application.CloseAllDocuments();
  application.ReleaseGlobals();
}
