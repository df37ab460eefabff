// The form view's commands for character formats. Each hands on a format in which all but the changed part is mixed.

#include <string>

#include "filling/bars/color_menu.h"
#include "filling/bars/format_toolbar.h"
#include "filling/bars/frame_widgets.h"
#include "filling/views/base_view.h"
#include "framework/windows/list_controls.h"
#include "model/fonts/font_families.h"
#include "model/fonts/typeface_table.h"
#include "model/pages/layout.h"
#include "model/pages/printer_table.h"
#include "resources/command_ids.h"

namespace {

constexpr int kTwipsInPoint = 20;

// A command other than the two tested counts as single underline, so HasStyle may pass whatever is
// neither bold nor italic.
UnderlineKind UnderlineOf(UINT command) {
  if (command == ID_WORD_UNDERLINE) return UnderlineKind::Words;
  return command == ID_DOUBLE_UNDERLINE ? UnderlineKind::Double : UnderlineKind::Single;
}

// A mixed part does not equal kOn and so counts as off: the first press of the button turns the
// style on for the whole text.
bool HasStyle(const CHARFORMAT& format, UINT command) {
  if (command == ID_BOLD) return format.bold == CHARFORMAT::kOn;
  if (command == ID_ITALIC) return format.italic == CHARFORMAT::kOn;
  return format.underline == UnderlineOf(command);
}

// A face that neither the screen nor the page's printer knows is the table's first.
uint16_t FindTypeface(const std::string& name, HWND window, const FLAYOUT* layout) {
  std::optional<DeviceFont> font = FindFontFamily(CClientDC(window), name);
  if (!font && layout) font = FindFontFamily(PrinterDC(layout->GetPrinter()), name);
  return font ? GetTypefaceTable().FindOrAdd(TYPEFACE(font->description)) : 0;
}

// A face with neither the TrueType nor the vector bit is a bitmap font, which comes in fixed
// sizes. An index without a typeface counts as not raster.
bool IsRasterFace(uint16_t index) {
  const TYPEFACE* typeface = GetTypefaceTable().GetAt(index);
  return typeface && !(GetTypefacePitchAndFamily(*typeface) & (TMPF_TRUETYPE | TMPF_VECTOR));
}

void SelectSize(HWND size_combo, int points) {
  CComboBox sizes(size_combo);
  // A size that the list lacks is not found, and selecting the resulting -1 leaves the box without
  // a selection.
  sizes.SetCurSel(sizes.FindStringExact(std::to_string(points)));
}

}  // namespace

// This is the way from the text to the toolbar: the format is stored and shown, but not applied.
// ChangeCharFormat goes the other way.
void FBASEVIEW::SetCurrentCharFormat(const CHARFORMAT& format) {
  char_format_ = format;
  ShowCharFormat(false);
}

void FBASEVIEW::ShowCharFormat(bool force) {
  if (FORMATTOOL* toolbar = GetFormatToolBar(this)) toolbar->ShowCharFormat(char_format_, force, GetTypefaceTable());
}

void FBASEVIEW::ApplyCharFormat(const CHARFORMAT&) {}

// The stored format takes in the change, but ApplyCharFormat gets the change alone, so that parts
// left mixed do not overwrite what the text has.
void FBASEVIEW::ChangeCharFormat(const CHARFORMAT& change) {
  char_format_.MergeFrom(change);
  ApplyCharFormat(change);
}

// The same command turns its style on and off. With double underline set, ID_WORD_UNDERLINE does
// not match and switches to words; a second press matches and gives None.
void FBASEVIEW::OnStyle(UINT id) {
  const bool on = !HasStyle(char_format_, id);
  CHARFORMAT change = CHARFORMAT::AllMixed();
  if (id == ID_BOLD || id == ID_ITALIC) {
    (id == ID_BOLD ? change.bold : change.italic) = on ? CHARFORMAT::kOn : CHARFORMAT::kOff;
  } else {
    change.underline = on ? UnderlineOf(id) : UnderlineKind::None;
  }
  ChangeCharFormat(change);
}

void FBASEVIEW::OnUpdateStyle(CCmdUI& command) {
  command.Enable(formatting_enabled_);
  command.SetCheck(HasStyle(char_format_, command.id()));
}

void FBASEVIEW::OnUpdateFormatControl(CCmdUI& command) {
  command.Enable(formatting_enabled_);
  const FORMATTOOL* toolbar = GetFormatToolBar(this);
  // The colour command has no combo box of its own. For the size and face boxes the child window
  // has to be enabled as well as the command.
  if (!toolbar || command.id() == ID_TEXT_COLOR) return;
  ::EnableWindow(command.id() == ID_SIZE_BOX ? toolbar->size_combo() : toolbar->face_combo(), formatting_enabled_);
}

void FBASEVIEW::OnColor(UINT id) {
  CHARFORMAT change = CHARFORMAT::AllMixed();
  change.colour = CColorMenu::ColorFromId(id);
  ChangeCharFormat(change);
}

void FBASEVIEW::OnColorPopup() {
  const FORMATTOOL* toolbar = GetFormatToolBar(this);
  if (!toolbar) return;
  const CRect button = toolbar->ClientToScreen(toolbar->GetItemRect(toolbar->CommandToIndex(ID_TEXT_COLOR)));
  CColorMenu(false, GetSysColor(COLOR_WINDOW)).Track({button.left, button.bottom}, hwnd());
}

void FBASEVIEW::OnSizeBoxDropped() {
  const FORMATTOOL* toolbar = GetFormatToolBar(this);
  if (!toolbar) return;
  // The size is read before the list is filled for the chosen face, and selected again afterwards.
  const int points = GetComboFontSize(toolbar->size_combo());
  FillFontSizeCombo(toolbar->size_combo(), GetComboFontName(toolbar->face_combo()));
  SelectSize(toolbar->size_combo(), points);
}

void FBASEVIEW::OnSizeBoxLeft() {
  const FORMATTOOL* toolbar = GetFormatToolBar(this);
  if (!toolbar) return;
  CHARFORMAT change = CHARFORMAT::AllMixed();
  // The box shows points and the format holds twips: 12 points become 240.
  change.size = static_cast<uint16_t>(GetComboFontSize(toolbar->size_combo()) * kTwipsInPoint);
  ChangeCharFormat(change);
}

void FBASEVIEW::OnFaceBoxLeft() {
  const FORMATTOOL* toolbar = GetFormatToolBar(this);
  if (!toolbar) return;
  const std::string face = GetComboFontName(toolbar->face_combo());
  CHARFORMAT change = CHARFORMAT::AllMixed();
  change.typeface = FindTypeface(face, hwnd(), layout_);
  // A raster face may lack the size shown, so the box moves to the nearest one it has. If 15 is
  // shown and the face offers 14 and 18, 14 is selected and the size becomes 280 twips. Where the
  // shown size exists, size stays mixed, and text in several sizes keeps them.
  if (IsRasterFace(change.typeface)) {
    const int shown = GetComboFontSize(toolbar->size_combo());
    const int nearest = FillFontSizeCombo(toolbar->size_combo(), face).NearestTo(shown);
    SelectSize(toolbar->size_combo(), nearest);
    if (nearest != shown) change.size = static_cast<uint16_t>(nearest * kTwipsInPoint);
  }
  ChangeCharFormat(change);
}
