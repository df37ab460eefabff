// A field's parts, attributes and geometry.

#include "model/objects/field/field.h"

#include <algorithm>

#include "fielddata/types/text_type.h"
#include "model/drawing/draw_context.h"
#include "model/fonts/font_cache.h"
#include "model/objects/field/field_values.h"
#include "model/rules/frame_piece.h"
#include "resources/fields_ids.h"

namespace {

constexpr int kMaxDropButtonWidth = 240;
constexpr int kCellListRows = 3;

}  // namespace

std::unique_ptr<FFIELD> FFIELD::CreateNamed(UINT name_id, uint16_t field_id) {
  auto field = std::make_unique<FFIELD>();
  field->Init(CHARFORMAT());
  field->SetName(LoadText(name_id));
  field->SetFieldId(field_id);
  return field;
}

FFIELD::FFIELD() = default;

// An editor that is still open goes first, while the field that it reports to is whole.
FFIELD::~FFIELD() { data_type_.reset(); }

bool FFIELD::CreateParts() {
  CreateDataType(FieldType::Text);
  return FilledObject::CreateParts();
}

bool FFIELD::Init(const CHARFORMAT& format) {
  format_ = format;
  return CreateParts();
}

bool FFIELD::InitWithParts(uint8_t text_option, const BASICSHADE& fill, const BORDER& frame, const CHARFORMAT& format) {
  format_ = format;
  text_option_ = text_option;
  return FilledObject::Init(fill, frame, SHADOW());
}

std::unique_ptr<FORMOBJ> FFIELD::Clone() const {
  auto copy = std::make_unique<FFIELD>();
  if (!copy->InitAsCopyOf(*this)) return nullptr;
  const TextStyle style = GetTextStyle();
  copy->format_ = style.format;
  copy->text_option_ = style.alignment;
  copy->line_height_ = style.line_height;
  copy->SetName(GetName());
  copy->CopyContentFrom(*this);
  return copy;
}

void FFIELD::CopyFrom(const FFIELD& source) {
  frame_ = source.frame_;
  fill_ = source.fill_;
  shadow_ = source.shadow_;
  format_ = source.format_;
  text_option_ = source.text_option_;
  line_height_ = source.line_height_;
  CopyContentFrom(source);
}

void FFIELD::CopyContentFrom(const FFIELD& source) {
  data_type_ = source.data_type_ ? source.data_type_->Clone() : nullptr;
  SetListValues(source.list_values_ ? source.list_values_->Clone() : nullptr, source.list_height_);
  help_text_ = source.help_text_;
  no_input_ = source.no_input_;
  required_ = source.required_;
  spare_flag_ = source.spare_flag_;
}

void FFIELD::MakeSample() {
  FilledObject::MakeSample();
  format_.SetDefault();
  if (data_type_ && data_type_->GetTypeCode() == FieldType::Text) data_type_->SetValueText(LoadText(IDS_SAMPLE_TEXT));
}

std::string FFIELD::MakeDefaultName() const { return LoadText(IDS_FIELD_NAME_PREFIX); }

bool FFIELD::ValidateName(std::string& name, FDOCUMENT& document) const {
  return ValidateUniqueName(name, document, IDS_FIELD_NAME_EXISTS);
}

void FFIELD::SetDataType(std::unique_ptr<DATATYPE> data_type) { data_type_ = std::move(data_type); }

DATATYPE& FFIELD::CreateDataType(FieldType type) {
  data_type_ = DATATYPE::Create(type);
  return *data_type_;
}

bool FFIELD::HasTypedValue() const { return data_type_ && data_type_->GetStreamCode() != StreamCode::None; }

bool FFIELD::IsCheckBox() const { return data_type_ && data_type_->GetTypeCode() == FieldType::Check; }

void FFIELD::SetListValues(std::unique_ptr<FIELDVALUES> values, int list_height) {
  list_values_ = std::move(values);
  list_height_ = list_height;
  frame_.SetRoundedFlag(HasRoundCorners());
}

void FFIELD::ResetValue(uint32_t counter) {
  if (data_type_) data_type_->ClearValue();
  ResetToDefault(counter);
}

void FFIELD::ResetToDefault(uint32_t counter) {
  if (data_type_) data_type_->ResetToDefault(counter);
}

bool FFIELD::SetValueFromList(const Substitutions& substitutions) {
  if (data_type_) data_type_->SetValueFromList(substitutions);
  return true;
}

std::optional<CHARFORMAT> FFIELD::GetCharFormat() const {
  const FORMOBJ* style = GetStyleSource();
  return style ? style->GetCharFormat() : format_;
}

std::optional<uint8_t> FFIELD::GetTextOption() const {
  const FORMOBJ* style = GetStyleSource();
  return style ? style->GetTextOption() : text_option_;
}

std::optional<PropertyValue> FFIELD::GetProperty(PropertyKind kind) const {
  if (const FORMOBJ* style = GetStyleSource()) return style->GetProperty(kind);
  switch (kind) {
    case PropertyKind::DataType:
      return data_type_.get();
    case PropertyKind::ListValues:
      return list_values_.get();
    case PropertyKind::HelpText:
      return &help_text_;
    case PropertyKind::LineHeight:
      if (dynamic_cast<const TEXTDATATYPE*>(data_type_.get())) return line_height_;
      break;
  }
  return std::nullopt;
}

TextStyle FFIELD::GetTextStyle() const {
  return {.format = GetCharFormat().value_or(format_),
          .alignment = GetTextOption().value_or(text_option_),
          .line_height = GetLineHeight()};
}

void FFIELD::SetTextOption(uint8_t option) {
  if (GetTextEditor()) return;
  DetachStyleSource();
  text_option_ = option;
}

void FFIELD::SetProperty(PropertyKind kind, const PropertyValue& value) {
  if (kind != PropertyKind::LineHeight) return;
  DetachStyleSource();
  line_height_ = std::get<uint16_t>(value);
}

void FFIELD::ApplyCharFormat(const CHARFORMAT& format) {
  DetachStyleSource();
  format_.MergeFrom(format);
}

bool FFIELD::HasSimpleStyle() const { return !IsCheckBox() && FilledObject::HasSimpleStyle(); }

std::unique_ptr<FRAMEPIECE> FFIELD::AddFramePieces(const DRAWCONTEXT& context) const {
  return IsCheckBox() ? nullptr : FilledObject::AddFramePieces(context);
}

CRect FFIELD::GetRect() const {
  CRect rect = FilledObject::GetRect();
  if (list_values_) rect.bottom += GetListHeight();
  return rect;
}

int FFIELD::GetListHeight() const {
  return GetType() == ObjectType::Cell ? kCellListRows * GetBounds().Height() : list_height_;
}

CRect FFIELD::GetValueRect(const DRAWCONTEXT& context) const {
  return list_values_ || IsCheckBox() ? GetExtentRect(context) : GetContentRect(context);
}

CRect FFIELD::GetDropButtonRect(const DRAWCONTEXT& context) const {
  CRect button = GetExtentRect(context);
  button.left = button.right - std::min({button.Height(), GetBounds().Width() / 2, kMaxDropButtonWidth});
  return button;
}

int FFIELD::MeasureLine(const DRAWCONTEXT& context) const { return GetFontMetrics(context).tmHeight; }

TEXTMETRICA FFIELD::GetFontMetrics(const DRAWCONTEXT& context) const {
  return GetFontCache().GetMetrics(context.output_kind, context.printer, GetTextStyle().format).tallest;
}

int FFIELD::GetOneLineHeight(const DRAWCONTEXT& context) const {
  return MeasureLine(context) + 2 * (GetExtentRect(context).top - GetBounds().top);
}

CSize FFIELD::GetMaxSize(DRAWCONTEXT& context) const {
  CSize size = FilledObject::GetMaxSize(context);
  if (list_values_ || IsCheckBox()) size.cy = GetOneLineHeight(context);
  return size;
}

FORMOBJ* FFIELD::ObjectAt(const DRAWCONTEXT& context, CPoint device_point) {
  return HitTest(context, device_point) ? this : nullptr;
}

TrackerHit FFIELD::HitTestTracker(const DRAWCONTEXT& context, CPoint point) const {
  const TrackerHit hit = FilledObject::HitTestTracker(context, point);
  return hit == TrackerHit::Middle && GetTextEditor() ? TrackerHit::Nothing : hit;
}
