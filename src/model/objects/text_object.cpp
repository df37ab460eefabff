#include "model/objects/text_object.h"

#include "fielddata/text/format_codes.h"
#include "fielddata/text/formatted_text.h"
#include "framework/base/text.h"
#include "model/drawing/draw_context.h"
#include "model/drawing/screen_clip.h"
#include "model/objects/core/substitutions.h"
#include "resources/fields_ids.h"

namespace {

constexpr RecordTag kTextRecord = 0x81;
constexpr RecordTag kLineHeightRecord = 0x82;

}  // namespace

void FTEXTOBJ::Init(const CHARFORMAT& format, uint8_t alignment) {
  format_ = format;
  alignment_ = alignment;
}

std::unique_ptr<FORMOBJ> FTEXTOBJ::Clone() const {
  auto copy = std::make_unique<FTEXTOBJ>();
  copy->CopyFrom(*this);
  copy->AdoptStyleAttributes();
  return copy;
}

void FTEXTOBJ::CopyFrom(const FTEXTOBJ& source) {
  CopyBaseAttributes(source);
  Init(source.format_, source.alignment_);
  text_ = source.text_;
  line_height_ = source.line_height_;
}

void FTEXTOBJ::MakeSample() {
  FORMOBJ::MakeSample();
  format_.SetDefault();
  SetText(LoadText(IDS_SAMPLE_TEXT));
}

void FTEXTOBJ::Write(RECORDARCHIVE& records, RecordTag tag) {
  records.WriteGroup(tag, [&] {
    FORMOBJ::Write(records, kBaseSection);
    format_.Write(records, kCharFormatSection);
    records.WriteRecord(kTextRecord, [&] {
      records.Write<uint8_t>(alignment_);
      records.WriteCount(GetText().size() + 1);
      records.WriteText(GetText());
    });
    records.WriteValueRecord<uint16_t>(kLineHeightRecord, line_height_);
  });
}

void FTEXTOBJ::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kCharFormatSection:
        format_.Read(records, typefaces);
        return true;
      case kTextRecord:
        records.ReadLength();
        alignment_ = records.Read<uint8_t>();
        SetText(TranslateTypefaceCodes(records.ReadText(records.Read<uint16_t>()), typefaces));
        return true;
      case kLineHeightRecord:
        records.ReadLength();
        line_height_ = records.Read<uint16_t>();
        return true;
      default:
        return ReadCommonSection(records, tag, typefaces);
    }
  });
}

bool FTEXTOBJ::SetValueFromList(const Substitutions& substitutions) {
  if (const auto replacement = substitutions.FindText(GetText())) SetText(*replacement);
  return true;
}

std::optional<CHARFORMAT> FTEXTOBJ::GetCharFormat() const {
  const FORMOBJ* style = GetStyleSource();
  return style ? style->GetCharFormat() : format_;
}

std::optional<uint8_t> FTEXTOBJ::GetTextOption() const {
  const FORMOBJ* style = GetStyleSource();
  return style ? style->GetTextOption() : alignment_;
}

std::optional<PropertyValue> FTEXTOBJ::GetProperty(PropertyKind kind) const {
  if (const FORMOBJ* style = GetStyleSource()) return style->GetProperty(kind);
  if (kind != PropertyKind::LineHeight) return std::nullopt;
  return line_height_;
}

void FTEXTOBJ::SetCharFormat(const CHARFORMAT& format) {
  DetachStyleSource();
  format_.MergeFrom(format);
  SetText(RemoveOverriddenCodes(GetText(), format));
}

void FTEXTOBJ::ApplyCharFormat(const CHARFORMAT& format) {
  if (!GetStyleSource()) format_ = format;
}

void FTEXTOBJ::SetTextOption(uint8_t alignment) {
  DetachStyleSource();
  alignment_ = alignment;
}

void FTEXTOBJ::SetProperty(PropertyKind kind, const PropertyValue& value) {
  if (kind == PropertyKind::LineHeight) line_height_ = std::get<uint16_t>(value);
}

void FTEXTOBJ::NotifyCharFormat(const FontVisitor& visit) const {
  FORMOBJ::NotifyCharFormat(visit);
  RewriteFormatCodes(GetText(), [&](FormatCode code, std::string_view) {
    if (code.letter == CodeLetter::Typeface && code.value != kMixedCodeValue) visit(DescribeTypeface(code.value));
    return std::string();
  });
}

bool FTEXTOBJ::Draw(DRAWCONTEXT& context) {
  if (context.IsVisible(GetRotatedBounds())) DrawText(context);
  return true;
}

void FTEXTOBJ::DrawText(DRAWCONTEXT& context) const {
  // The text is placed from the whole box, however far it reaches; only what of it lies within GDI's reach is drawn.
  const CRect box = context.PageToFarLogical(GetContentRect(context));
  const TextStyle style{GetCharFormat().value_or(format_), GetTextOption().value_or(alignment_), GetLineHeight(),
                        GetAngle()};
  if (!GetAngle()) return DrawFormattedTextInBox(context, GetText(), style, box);
  const ScreenClipScope clip(context, GetRegion(context, false));
  DrawFormattedTextFromAttr(context, GetText(), style, box);
}
