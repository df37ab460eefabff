/*
 * Fits the dialog and its one picture control to the size of the bitmap, keeping the dialog's
 * centre where it was.
 */
#include "host/dialogs/splash_dialog.h"

#include "framework/base/module.h"
#include "framework/gdi/device_context.h"
#include "resources/desktop_ids.h"

bool SPLASHBTN::LoadPicture(UINT bitmap_id) { return picture_.LoadFromResource(AfxGetInstanceHandle(), bitmap_id); }

void SPLASHBTN::OnPaint() { picture_.DrawWithPalette(CPaintDC(hwnd())); }

SPLASHDLG::SPLASHDLG() : CDialog(IDD_SPLASH) {}

bool SPLASHDLG::OnInitDialog() {
  // Without the bitmap there is no size to fit, so the template's layout stays.
  if (!picture_.LoadPicture(IDB_SPLASH)) return true;
  const CSize size = picture_.picture_size();
  MoveWindow({GetWindowRect().CenterPoint() - CSize(size.cx / 2, size.cy / 2), size});
  picture_.SubclassDlgItem(IDC_SPLASH_PICTURE, *this);
  picture_.MoveWindow({CPoint(), size});
  return true;
}
