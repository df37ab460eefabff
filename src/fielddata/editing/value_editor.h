#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fielddata/text/editing/edit_ref.h"
#include "fielddata/text/editing/tip_target.h"
#include "framework/base/geometry.h"

class DATATYPE;
class DRAWCONTEXT;
class FFIELD;
class ObjectView;

// Where and how a field is to be edited. Positions are in page twips.
struct EditorRequest {
  ObjectView& view;
  FFIELD& field;
  const DRAWCONTEXT& context;
  CRect rect;
  std::optional<CPoint> click{};
};

// The text editor that is open on a field, for as long as this object lives. Texts go in and come out in their stored
// form.
class ValueEditor {
 public:
  // Null when the window cannot be made.
  static std::unique_ptr<ValueEditor> Open(const EditorRequest& request, const std::string& text, const DATATYPE& type);
  ~ValueEditor() { ref_.Close(); }

  TEXTEDITREF& ref() { return ref_; }

  // Only a multi-line text keeps its formats. The second gives the text of a snapshot so.
  std::string GetText() const;
  std::string GetText(const EditorSnapshot& typed) const;
  std::optional<EditorSnapshot> TakeSnapshot() const { return ref_.TakeSnapshot(); }
  bool IsUntouched() const { return ref_.GetText() == opening_text_; }
  bool OpenedEmpty() const { return opening_text_.empty(); }

  void Move(const DRAWCONTEXT& context, const FFIELD& field, const CRect& page_rect);
  // Goes on from what was typed into an editor that was open on the field a moment ago, as if it had opened on that.
  void Resume(const EditorSnapshot& typed);

 private:
  ValueEditor(std::unique_ptr<ITipTarget> owner, bool multi_line);

  std::unique_ptr<ITipTarget> owner_;
  TEXTEDITREF ref_;
  std::string opening_text_;
  bool multi_line_;
};
