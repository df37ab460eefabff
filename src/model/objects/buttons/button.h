#pragma once

#include "model/objects/core/framed_object.h"

// A push button: a bevelled box with a caption.
class FBUTTON : public FilledObject {
 public:
  bool Init(const BASICSHADE& fill, const BORDER& frame, const SHADOW& shadow, const CHARFORMAT& format);

  // Lets the form's designer change the button; true when it was changed.
  virtual bool Edit(FDOCUMENT& document, ObjectView& view) = 0;
  // Tells the scripting layer of a click.
  virtual void FireClick(void* script_host) = 0;
  // Does what a completed press does. `keep_going` is cleared when the view must not go back to its field. The form,
  // and this button with it, may be closed afterwards.
  virtual bool Run(FDOCUMENT& document, bool& keep_going) = 0;
  virtual std::string GetCaption() const = 0;

  // Follows the mouse from the press to the release, and runs the button when that comes over it. Answers what `Run`
  // answered, or false when the press was given up.
  bool TrackPress(ObjectView& view, const DRAWCONTEXT& context, FDOCUMENT& document, bool& keep_going);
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
