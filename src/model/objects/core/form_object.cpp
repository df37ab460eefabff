// What all form objects share: copying, attributes, and the link to a style source.

#include "model/objects/core/form_object.h"

#include "model/fonts/log_font.h"

namespace {

constexpr CRect kSampleRect(190, 190, 1250, 1250);

}  // namespace

bool FORMOBJ::InitWithBorder(const BORDER& frame) {
  // The parts must exist before the border is set on them.
  if (!CreateParts()) return false;
  SetBorder(frame);
  return true;
}

void FORMOBJ::CopyBaseAttributes(const FORMOBJ& source) {
  page_ = source.page_;
  angle_ = source.angle_;
  region_rotation_ = source.region_rotation_;
  CopyStyleAndRect(source);
}

void FORMOBJ::CopyStyleAndRect(const FORMOBJ& source) {
  // Assigned directly, so the link is shared with the source and no attributes are copied.
  style_source_ = source.style_source_;
  SetRect(source.rect_);
}

void FORMOBJ::MakeSample() {
  angle_ = 0;
  MoveTo(kSampleRect);
  SetPage(1);
  name_.clear();
  // Drops the link without taking over the style's attributes, unlike `DetachStyleSource`.
  style_source_ = nullptr;
  state_ = SelectionState::Unselected;
}

uint16_t FORMOBJ::GetLineHeight() const {
  const auto height = GetProperty(PropertyKind::LineHeight);
  return height ? std::get<uint16_t>(*height) : kAutomaticLineHeight;
}

bool FORMOBJ::RefreshCharFormat(const CHARFORMAT& format, ObjectView* view) {
  if (!GetCharFormat()) return false;
  // Invalidated before and after, as the new format may change the area that the object covers.
  Invalidate(view);
  SetCharFormat(format);
  Invalidate(view);
  return true;
}

bool FORMOBJ::RefreshTextOption(uint8_t option, ObjectView* view) {
  if (!GetTextOption()) return false;
  SetTextOption(option);
  Invalidate(view);
  return true;
}

void FORMOBJ::NotifyCharFormat(const FontVisitor& visit) const {
  if (const auto format = GetCharFormat()) visit(DescribeTypeface(format->typeface));
}

LOGFONT FORMOBJ::DescribeTypeface(uint16_t typeface) {
  // A negative height asks GDI for a character height rather than a cell height.
  constexpr int kNominalHeight = -10;
  LOGFONT font = MakeLogFont({.typeface = typeface});
  font.lfHeight = kNominalHeight;
  return font;
}

void FORMOBJ::DetachStyleSource() {
  if (!style_source_) return;
  // All attributes are fetched while the link stands, since the getters answer with the style's
  // values only until it is cleared.
  const auto frame = GetBorder();
  const auto fill = GetShade();
  const auto alignment = GetTextOption();
  const auto format = GetCharFormat();
  const auto shadow = GetShadow();
  const auto line_height = GetProperty(PropertyKind::LineHeight);

  // Cleared before the setters run: they detach as well, and would otherwise come back here
  // without end. An attribute that the object lacks was fetched as nothing and is skipped.
  style_source_ = nullptr;
  if (frame) SetBorder(*frame);
  if (fill) SetShade(*fill);
  if (alignment) SetTextOption(*alignment);
  if (format) ApplyCharFormat(*format);  // Setting it would strip a text of its format codes.
  if (shadow) SetShadow(*shadow);
  if (line_height) SetProperty(PropertyKind::LineHeight, *line_height);
}

void FORMOBJ::ClearStyleSource() {
  DetachStyleSource();
  // Called even when there was no link, so that an override of the setter still runs.
  SetStyleSource(nullptr);
}

void FORMOBJ::AdoptStyleAttributes() {
  // Remembered here because detaching clears the member; the link is then restored by plain
  // assignment, leaving the copied attributes in place.
  FORMOBJ* const source = style_source_;
  DetachStyleSource();
  style_source_ = source;
}
