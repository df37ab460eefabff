/*
 * Strips the frame down to a visible child window and, when it is the main window, shuts down the
 * application's documents on close.
 */
#include "host/frames/hosted_frame.h"

#include "host/application/forms_app.h"

bool CRQVFrameWnd::PreCreateWindow(CREATESTRUCT& create) {
  if (!CFrameWnd::PreCreateWindow(create)) return false;
  create.style = WS_CHILD | WS_VISIBLE;
  return true;
}

void CRQVFrameWnd::OnClose() {
  if (!CloseProcAllows() || AfxGetMainWnd() != this) return;
  auto& application = static_cast<CRQVApp&>(*AfxGetApp());
  // A refusal to save stops here, before anything is closed.
  if (!GetActiveDocument() && !application.SaveAllModified()) return;
  application.HideApplication();
  application.CloseAllDocuments();
  application.ReleaseGlobals();
}
