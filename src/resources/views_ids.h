#pragma once

#define IDS_LABEL_READ_ONLY 573
#define IDS_LABEL_NO_RECORDS 574
#define IDS_PAGE_OUT_OF_RANGE 36055

#define IDD_GO_TO_PAGE 2560
#define IDC_PAGE_NUMBER 1061

// The page bar. The command of a page in its menu is the base plus the page's number.
#define IDC_PAGE_BAR_SCROLL 115
#define ID_PAGE_MENU_BASE 35500
#define IDI_PAGE_BUTTON 2537

// The splitter's buttons: previous and next for the first row, then for the second.
#define IDC_PANE_BUTTON_FIRST 982
#define IDI_PREVIOUS_PAGE 2205
#define IDI_NEXT_PAGE 2206

// The print dialog. Its other controls have the system's ids.
#define IDD_FORM_PRINT 1638
#define IDC_SHADE_COARSE 1240
#define IDC_SHADE_FINE 1241
#define IDC_PATTERN_COARSE 1242
#define IDC_PATTERN_FINE 1243
#define IDC_USE_PCL_NOTE 1393
#define IDC_USE_PCL 1428
#define IDC_DOUBLE_SIDED 1429
