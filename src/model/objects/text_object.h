#pragma once

#include "model/objects/core/form_object.h"
#include "model/objects/object_text.h"

// Static formatted text: a label, a caption, an instruction. It is the one kind of object that is drawn turned.
class FTEXTOBJ : public FORMOBJ {
 public:
  ObjectType GetType() const override { return ObjectType::Text; }
  void Init(const CHARFORMAT& format, uint8_t alignment);
  std::unique_ptr<FORMOBJ> Clone() const override;
  void CopyFrom(const FTEXTOBJ& source);
  void MakeSample() override;
  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;

  const std::string& GetText() const { return text_.str(); }
  bool SetText(std::string_view text) { return text_.Assign(text); }
  bool SetValueFromList(const Substitutions& substitutions) override;

  std::optional<CHARFORMAT> GetCharFormat() const override;
  std::optional<uint8_t> GetTextOption() const override;
  std::optional<PropertyValue> GetProperty(PropertyKind kind) const override;
  std::optional<uint16_t> GetTextRotation() const override { return GetAngle(); }
  // What the format sets then holds for the whole text: the codes that said otherwise are removed.
  void SetCharFormat(const CHARFORMAT& format) override;
  void ApplyCharFormat(const CHARFORMAT& format) override;
  void SetTextOption(uint8_t alignment) override;
  void SetProperty(PropertyKind kind, const PropertyValue& value) override;
  void NotifyCharFormat(const FontVisitor& visit) const override;

  bool Draw(DRAWCONTEXT& context) override;

 protected:
  void DrawText(DRAWCONTEXT& context) const;

 private:
  OBJTEXT text_;
  CHARFORMAT format_;
  uint8_t alignment_ = 0;
  uint16_t line_height_ = kAutomaticLineHeight;
};
