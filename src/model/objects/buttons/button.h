#pragma once

#include "model/objects/core/framed_object.h"

// A push button: a bevelled box with a caption.
class FBUTTON : public FilledObject {
 public:
  bool Init(const BASICSHADE& fill, const BORDER& frame, const SHADOW& shadow, const CHARFORMAT& format);

  // Tells the scripting layer of a click.
  virtual void FireClick(void* script_host) = 0;
  virtual std::string GetCaption() const = 0;

  // Follows the mouse from the press to the release. True when the release came over the button, which then still
  // exists; what the press then does is the view's to run.
  bool TrackPress(ObjectView& view, const DRAWCONTEXT& context);
  bool IsPressed() const { return pressed_; }
  void SetPressed(bool pressed) { pressed_ = pressed; }

  // Whether the button appears on paper.
  bool IsPrinted() const { return printed_; }
  void SetPrinted(bool printed) { printed_ = printed; }

  std::optional<CHARFORMAT> GetCharFormat() const override;
  void SetCharFormat(const CHARFORMAT& format) override;

  FORMOBJ* ObjectAt(const DRAWCONTEXT& context, CPoint device_point) override;
  bool Draw(DRAWCONTEXT& context) override;
  std::unique_ptr<FRAMEPIECE> AddFramePieces(const DRAWCONTEXT& context) const override;

 protected:
  bool HasRoundCorners() const override { return true; }

  // As the base's, with the character format.
  void WriteSharedSections(RECORDARCHIVE& records);
  bool ReadSharedSection(RECORDARCHIVE& records, RecordTag tag, const TYPEFACETABLE& typefaces);
  bool InitAsCopyOf(const FBUTTON& source);

  // A caption is stored with its count and without a zero byte.
  static void WriteCaption(RECORDARCHIVE& records, std::string_view caption);
  static std::string ReadCaption(RECORDARCHIVE& records);

 private:
  void DrawFace(DRAWCONTEXT& context, const CRect& inner) const;
  void DrawBevel(DRAWCONTEXT& context, const CRect& inner) const;

  CHARFORMAT format_;
  bool pressed_ = false;
  bool printed_ = false;
};
