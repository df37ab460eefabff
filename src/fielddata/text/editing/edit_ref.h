#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fielddata/text/editing/edit_parameters.h"

class CDC;
class ITipTarget;
class TEXTEDITWND;
class TEXTENGINE;

// The handle by which a field or the tip bar holds its in-place editor. Without a window every operation does nothing.
// It may be closed or destroyed from inside a call of the editor to its owner.
class TEXTEDITREF {
 public:
  TEXTEDITREF();
  ~TEXTEDITREF();
  TEXTEDITREF(const TEXTEDITREF&) = delete;
  TEXTEDITREF& operator=(const TEXTEDITREF&) = delete;

  // Makes the editor, which has no window until it is opened. The owner must outlive it.
  void Create(ITipTarget& owner);
  void SetHidden(bool hidden) { hidden_ = hidden; }  // Before opening.
  bool Open(const EditParameters& parameters);       // A failure empties the handle.
  // Ends the editing and deletes the editor. Answers the height of its text in twips.
  int Close();
  void DeleteWindow();  // As Close, but the owner hears nothing of it.

  bool IsOpen() const;
  TEXTEDITWND* GetWindow() const { return window_.get(); }
  ITipTarget* GetOwner() const;

  std::string GetText() const;  // With its format codes.
  size_t GetTextLength() const;
  void StripCodes();
  void SelectAll();
  std::optional<EditorSnapshot> TakeSnapshot() const;
  void Restore(const EditorSnapshot& snapshot);

  void SetOptions(const ListOptions& options);
  // The background: the first colour, or the second where the text would vanish against the first.
  void SetColor(COLORREF colour);
  void SetColor2(COLORREF colour);
  void SetAcceptFormatted(bool accept);

  // After the view has been zoomed or scrolled: Move, SetScaling, Relayout.
  void Move(const CRect& window_rect, bool repaint = true);
  void SetScaling(const Zoom& zoom);
  void Relayout();
  void Redraw();

  // Applies the members that are not mixed to the selection and to what is typed next, and takes the focus.
  void SetSelectionFormat(const CHARFORMAT& format);
  void SetDefaultFormat(const CHARFORMAT& format);
  void SetAlignment(uint8_t alignment);
  void ReportCaret();  // Has the owner show the format at the caret.

  // A spell checker's walk over the text. Words of more than `longest` characters are passed; none at the text's end.
  std::optional<std::string> NextCheckWord(size_t longest = 63);
  void SelectCheckWord();
  void ReplaceCheckWord(std::string_view replacement);

  // Draws a text unless an editor is open, which shows the text itself.
  void DrawFormattedText(CDC& dc, const TextDevice& device, std::string_view text, const TextStyle& style,
                         const CRect& box) const;

 private:
  TEXTENGINE* GetEngine() const;

  std::unique_ptr<TEXTEDITWND> window_;
  bool hidden_ = false;
};
