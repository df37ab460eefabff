/*
 * Lists, for each toolbar button, the bitmap ids of its looks, so that a toolbar can switch look
 * without knowing the single ids. ButtonPainter::LoadImages is given a pointer to one field of
 * ButtonImages and reads that same field from every item. The tables hold only numbers known at
 * compile time; the bitmaps are loaded when the painter builds its strip. There are no bitmaps for
 * the disabled, pressed or checked state, because the painter derives those from the one picture.
 */
#pragma once

#include <windows.h>

#include "resources/bars_ids.h"

// The bitmap resources of one toolbar button, one for each look that the user can choose.
struct ButtonImages {
  // The tables below are filled by position, so the order of these four fields is part of their
  // meaning. As all are plain UINT, swapping two of them would still compile and would exchange
  // the looks of every button.
  UINT large_colour = 0;
  // Zero stands for no picture: the painter skips it and leaves the button's cell in the plain
  // face colour.
  UINT small_colour = 0;
  // Mono names the look, not the depth of the bitmap. The painter accepts only bitmaps of 4 bits a
  // pixel with a full table of 16 colours, so a picture stored with 1 bit a pixel would not
  // appear.
  UINT large_mono = 0;
  // Example: with &ButtonImages::small_mono as the variant, kOpenImages yields IDB_OPEN_SMALL_MONO
  // and kCutImages yields IDB_CUT_SMALL_MONO.
  UINT small_mono = 0;
};

// Being inline, each table is one object for the whole program, however many sources include this
// header.
inline constexpr ButtonImages kOpenImages{IDB_OPEN_LARGE, IDB_OPEN_SMALL, IDB_OPEN_LARGE_MONO, IDB_OPEN_SMALL_MONO};
inline constexpr ButtonImages kNewImages{IDB_NEW_LARGE, IDB_NEW_SMALL, IDB_NEW_LARGE_MONO, IDB_NEW_SMALL_MONO};
inline constexpr ButtonImages kSaveImages{IDB_SAVE_LARGE, IDB_SAVE_SMALL, IDB_SAVE_LARGE_MONO, IDB_SAVE_SMALL_MONO};
inline constexpr ButtonImages kPrintImages{IDB_PRINT_LARGE, IDB_PRINT_SMALL, IDB_PRINT_LARGE_MONO,
                                           IDB_PRINT_SMALL_MONO};
inline constexpr ButtonImages kPreviewImages{IDB_PREVIEW_LARGE, IDB_PREVIEW_SMALL, IDB_PREVIEW_LARGE_MONO,
                                             IDB_PREVIEW_SMALL_MONO};
// Not related to kSendToBackImages below, which has bitmaps of its own.
inline constexpr ButtonImages kSendImages{IDB_SEND_LARGE, IDB_SEND_SMALL, IDB_SEND_LARGE_MONO, IDB_SEND_SMALL_MONO};
inline constexpr ButtonImages kImportMailImages{IDB_IMPORT_MAIL_LARGE, IDB_IMPORT_MAIL_SMALL,
                                                IDB_IMPORT_MAIL_LARGE_MONO, IDB_IMPORT_MAIL_SMALL_MONO};
inline constexpr ButtonImages kClearImages{IDB_CLEAR_LARGE, IDB_CLEAR_SMALL, IDB_CLEAR_LARGE_MONO,
                                           IDB_CLEAR_SMALL_MONO};
// The painter replaces black, the two greys 808080 and C0C0C0, and white by the system's button
// colours when it loads a picture. Artwork in those four follows the user's colour scheme, while
// other palette colours stay as they are.
inline constexpr ButtonImages kCutImages{IDB_CUT_LARGE, IDB_CUT_SMALL, IDB_CUT_LARGE_MONO, IDB_CUT_SMALL_MONO};
inline constexpr ButtonImages kCopyImages{IDB_COPY_LARGE, IDB_COPY_SMALL, IDB_COPY_LARGE_MONO, IDB_COPY_SMALL_MONO};
inline constexpr ButtonImages kPasteImages{IDB_PASTE_LARGE, IDB_PASTE_SMALL, IDB_PASTE_LARGE_MONO,
                                           IDB_PASTE_SMALL_MONO};
inline constexpr ButtonImages kHelpImages{IDB_HELP_LARGE, IDB_HELP_SMALL, IDB_HELP_LARGE_MONO, IDB_HELP_SMALL_MONO};
inline constexpr ButtonImages kZoomInImages{IDB_ZOOM_IN_LARGE, IDB_ZOOM_IN_SMALL, IDB_ZOOM_IN_LARGE_MONO,
                                            IDB_ZOOM_IN_SMALL_MONO};
inline constexpr ButtonImages kZoomOutImages{IDB_ZOOM_OUT_LARGE, IDB_ZOOM_OUT_SMALL, IDB_ZOOM_OUT_LARGE_MONO,
                                             IDB_ZOOM_OUT_SMALL_MONO};
inline constexpr ButtonImages kInfoImages{IDB_INFO_LARGE, IDB_INFO_SMALL, IDB_INFO_LARGE_MONO, IDB_INFO_SMALL_MONO};
inline constexpr ButtonImages kAutohelpImages{IDB_AUTOHELP_LARGE, IDB_AUTOHELP_SMALL, IDB_AUTOHELP_LARGE_MONO,
                                              IDB_AUTOHELP_SMALL_MONO};
inline constexpr ButtonImages kHomeImages{IDB_HOME_LARGE, IDB_HOME_SMALL, IDB_HOME_LARGE_MONO, IDB_HOME_SMALL_MONO};
// A picture is drawn at its own size from the top left of its cell. One that is larger than the
// look's image size is cut off at the right and the bottom, and a smaller one leaves the face
// colour around it.
inline constexpr ButtonImages kPreviousPageImages{IDB_PREVIOUS_PAGE_LARGE, IDB_PREVIOUS_PAGE_SMALL,
                                                  IDB_PREVIOUS_PAGE_LARGE_MONO, IDB_PREVIOUS_PAGE_SMALL_MONO};
inline constexpr ButtonImages kNextPageImages{IDB_NEXT_PAGE_LARGE, IDB_NEXT_PAGE_SMALL, IDB_NEXT_PAGE_LARGE_MONO,
                                              IDB_NEXT_PAGE_SMALL_MONO};
inline constexpr ButtonImages kSpellingImages{IDB_SPELLING_LARGE, IDB_SPELLING_SMALL, IDB_SPELLING_LARGE_MONO,
                                              IDB_SPELLING_SMALL_MONO};
inline constexpr ButtonImages kConnectionsImages{IDB_CONNECTIONS_LARGE, IDB_CONNECTIONS_SMALL,
                                                 IDB_CONNECTIONS_LARGE_MONO, IDB_CONNECTIONS_SMALL_MONO};
inline constexpr ButtonImages kSendToBackImages{IDB_SEND_TO_BACK_LARGE, IDB_SEND_TO_BACK_SMALL,
                                                IDB_SEND_TO_BACK_LARGE_MONO, IDB_SEND_TO_BACK_SMALL_MONO};
inline constexpr ButtonImages kBringToFrontImages{IDB_BRING_TO_FRONT_LARGE, IDB_BRING_TO_FRONT_SMALL,
                                                  IDB_BRING_TO_FRONT_LARGE_MONO, IDB_BRING_TO_FRONT_SMALL_MONO};
inline constexpr ButtonImages kFormDesignImages{IDB_FORM_DESIGN_LARGE, IDB_FORM_DESIGN_SMALL,
                                                IDB_FORM_DESIGN_LARGE_MONO, IDB_FORM_DESIGN_SMALL_MONO};
inline constexpr ButtonImages kTestFillImages{IDB_TEST_FILL_LARGE, IDB_TEST_FILL_SMALL, IDB_TEST_FILL_LARGE_MONO,
                                              IDB_TEST_FILL_SMALL_MONO};
inline constexpr ButtonImages kGroupImages{IDB_GROUP_LARGE, IDB_GROUP_SMALL, IDB_GROUP_LARGE_MONO,
                                           IDB_GROUP_SMALL_MONO};
inline constexpr ButtonImages kUngroupImages{IDB_UNGROUP_LARGE, IDB_UNGROUP_SMALL, IDB_UNGROUP_LARGE_MONO,
                                             IDB_UNGROUP_SMALL_MONO};
inline constexpr ButtonImages kAlignObjectsImages{IDB_ALIGN_OBJECTS_LARGE, IDB_ALIGN_OBJECTS_SMALL,
                                                  IDB_ALIGN_OBJECTS_LARGE_MONO, IDB_ALIGN_OBJECTS_SMALL_MONO};
inline constexpr ButtonImages kRadioButtonsImages{IDB_RADIO_BUTTONS_LARGE, IDB_RADIO_BUTTONS_SMALL,
                                                  IDB_RADIO_BUTTONS_LARGE_MONO, IDB_RADIO_BUTTONS_SMALL_MONO};
inline constexpr ButtonImages kMathToolImages{IDB_MATH_TOOL_LARGE, IDB_MATH_TOOL_SMALL, IDB_MATH_TOOL_LARGE_MONO,
                                              IDB_MATH_TOOL_SMALL_MONO};
inline constexpr ButtonImages kFactoryImages{IDB_FACTORY_LARGE, IDB_FACTORY_SMALL, IDB_FACTORY_LARGE_MONO,
                                             IDB_FACTORY_SMALL_MONO};
inline constexpr ButtonImages kFormatBarImages{IDB_FORMAT_BAR_LARGE, IDB_FORMAT_BAR_SMALL, IDB_FORMAT_BAR_LARGE_MONO,
                                               IDB_FORMAT_BAR_SMALL_MONO};
inline constexpr ButtonImages kBoldImages{IDB_BOLD_LARGE, IDB_BOLD_SMALL, IDB_BOLD_LARGE_MONO, IDB_BOLD_SMALL_MONO};
inline constexpr ButtonImages kItalicImages{IDB_ITALIC_LARGE, IDB_ITALIC_SMALL, IDB_ITALIC_LARGE_MONO,
                                            IDB_ITALIC_SMALL_MONO};
// The three underline buttons have separate sets of ids. A mix-up among them would compile and
// show only on the screen.
inline constexpr ButtonImages kUnderlineImages{IDB_UNDERLINE_LARGE, IDB_UNDERLINE_SMALL, IDB_UNDERLINE_LARGE_MONO,
                                               IDB_UNDERLINE_SMALL_MONO};
inline constexpr ButtonImages kWordUnderlineImages{IDB_WORD_UNDERLINE_LARGE, IDB_WORD_UNDERLINE_SMALL,
                                                   IDB_WORD_UNDERLINE_LARGE_MONO, IDB_WORD_UNDERLINE_SMALL_MONO};
inline constexpr ButtonImages kDoubleUnderlineImages{IDB_DOUBLE_UNDERLINE_LARGE, IDB_DOUBLE_UNDERLINE_SMALL,
                                                     IDB_DOUBLE_UNDERLINE_LARGE_MONO, IDB_DOUBLE_UNDERLINE_SMALL_MONO};
inline constexpr ButtonImages kTextColorImages{IDB_TEXT_COLOR_LARGE, IDB_TEXT_COLOR_SMALL, IDB_TEXT_COLOR_LARGE_MONO,
                                               IDB_TEXT_COLOR_SMALL_MONO};
inline constexpr ButtonImages kShadeImages{IDB_SHADE_LARGE, IDB_SHADE_SMALL, IDB_SHADE_LARGE_MONO,
                                           IDB_SHADE_SMALL_MONO};
inline constexpr ButtonImages kLineStyleImages{IDB_LINE_STYLE_LARGE, IDB_LINE_STYLE_SMALL, IDB_LINE_STYLE_LARGE_MONO,
                                               IDB_LINE_STYLE_SMALL_MONO};
inline constexpr ButtonImages kShadowsImages{IDB_SHADOWS_LARGE, IDB_SHADOWS_SMALL, IDB_SHADOWS_LARGE_MONO,
                                             IDB_SHADOWS_SMALL_MONO};
inline constexpr ButtonImages kTextAlignmentImages{IDB_TEXT_ALIGNMENT_LARGE, IDB_TEXT_ALIGNMENT_SMALL,
                                                   IDB_TEXT_ALIGNMENT_LARGE_MONO, IDB_TEXT_ALIGNMENT_SMALL_MONO};
// One bitmap serves every look. It has to be named four times, since a field left out would be
// zero and the button would have no picture in that look. It is not scaled to the look's image
// size, only clipped to it.
inline constexpr ButtonImages kAttachmentsImages{IDB_ATTACHMENTS, IDB_ATTACHMENTS, IDB_ATTACHMENTS, IDB_ATTACHMENTS};
