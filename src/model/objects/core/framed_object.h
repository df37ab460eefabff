#pragma once

#include "model/objects/core/form_object.h"

// A form object with a frame of its own.
class FramedObject : public FORMOBJ {
 public:
  bool CreateParts() override;
  std::optional<BORDER> GetBorder() const override;
  void SetBorder(const BORDER& frame) override;

 protected:
  // Whether a frame that is set on the object keeps its round corners.
  virtual bool HasRoundCorners() const { return false; }

  BORDER GetFrame() const { return GetBorder().value_or(frame_); }  // The one in effect.
  // The width of the frame's stroke along x and along y, at least 1.
  CSize GetStrokePixels(const DRAWCONTEXT& context) const;

  // Reads the common sections and the frame; false for any other tag.
  bool ReadSharedSection(RECORDARCHIVE& records, RecordTag tag, const TYPEFACETABLE& typefaces);

  // For `Clone`: makes the parts, then takes the source's frame, style source and rectangle.
  bool InitAsCopyOf(const FramedObject& source);

  BORDER frame_;
};

// A form object with a frame, a fill and a shadow of its own.
class FilledObject : public FramedObject {
 public:
  bool CreateParts() override;
  bool Init(const BASICSHADE& fill, const BORDER& frame, const SHADOW& shadow);

  // The record of a class that has nothing more to store.
  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;

  std::optional<BASICSHADE> GetShade() const override;
  std::optional<SHADOW> GetShadow() const override;
  void SetShade(const BASICSHADE& fill) override;
  void SetShadow(const SHADOW& shadow) override;

 protected:
  // The ones in effect.
  BASICSHADE GetFill() const { return GetShade().value_or(fill_); }
  SHADOW GetCastShadow() const { return GetShadow().value_or(shadow_); }

  // Writes the base section, the frame, the fill and the shadow, in this order.
  void WriteSharedSections(RECORDARCHIVE& records);
  // Reads those and the attribute indices; false for any other tag.
  bool ReadSharedSection(RECORDARCHIVE& records, RecordTag tag, const TYPEFACETABLE& typefaces);

  // As the base's, with the fill and the shadow.
  bool InitAsCopyOf(const FilledObject& source);

  // Draws the shadow, the fill and the frame of a rectangular object.
  void DrawBox(DRAWCONTEXT& context) const;

  BASICSHADE fill_;
  SHADOW shadow_;
};
