#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fielddata/text/draw_target.h"
#include "fielddata/text/editing/edit_parameters.h"
#include "fielddata/text/text_layout.h"

class ITipTarget;

// A key that moves the caret, with the state of Ctrl and Shift.
struct CaretKey {
  UINT key;
  bool control = false;
  bool shift = false;
};

// Edits one formatted text: it keeps the caret, the selection and the typing format, keeps the format codes minimal,
// and takes back an edit after which the text would not fit its box. It has no window; `Paint` shows what has changed.
//
// The selection lies between the anchor and the caret. Both stand behind any codes, so a selection holds a character.
class TEXTENGINE {
 public:
  // How much of a text was inserted.
  enum class Inserted { All, Part };

  TEXTENGINE(ITipTarget& owner, PrinterRef printer, const TextStyle& style, CSize box, std::string_view text);

  const TEXTLAYOUT& GetLayout() const { return layout_; }
  std::string_view GetText() const { return buffer().GetText(); }
  int GetTextHeight() const { return layout_.GetShownLines().back().GetBottom(); }
  void SetDefaultFormat(const CHARFORMAT& format);
  bool SetAlignment(uint8_t alignment);  // False when it is no change.
  void SetBox(CSize box);

  // The caret and the selection (engine_navigation.cpp). Points are in the layout's twips.
  TextRange GetSelection() const { return {std::min(anchor_, caret_), std::max(anchor_, caret_)}; }
  bool HasSelection() const { return anchor_ != caret_; }
  size_t GetCaret() const { return caret_; }
  const TEXTLINE& GetCaretLine() const { return lines_[LineIndexOf(caret_)]; }
  CRect GetCaretRect(const TEXTDRAWTARGET& target) const;  // Without width.
  size_t PositionAtPoint(const TEXTDRAWTARGET& target, CPoint point) const;
  void SetCaretPosition(size_t position) { SelectRange({position, position}); }
  void PlaceCaretAtPoint(const TEXTDRAWTARGET& target, CPoint point);
  void SelectRange(TextRange range);
  void SelectAll() { SelectRange({0, buffer().End()}); }
  void SelectWord();  // From then on the selection grows by whole words.
  void ExtendSelection(size_t position);
  bool HandleKey(const CaretKey& key, const TEXTDRAWTARGET& target);  // False when the caret did not move.

  // Editing (engine_editing.cpp). New text replaces the selection. False means that nothing has changed.
  bool InsertChar(char character);
  bool DeleteSelection();
  bool DeleteForward();
  bool DeleteBackward();
  bool DeletePreviousWord();
  // Insert as much as fits. Plain text loses its CRs and tabs. The text starts in `format`, or else in the format at
  // the caret, and its own codes change that.
  Inserted InsertText(std::string_view text, std::optional<CHARFORMAT> format = std::nullopt);
  Inserted InsertFormattedText(std::string_view text, std::optional<CHARFORMAT> format = std::nullopt);
  void ReplaceAll(std::string_view plain_text);  // Whether it fits or not.
  void StripCodes();
  EditorSnapshot TakeSnapshot() const { return {std::string(GetText()), anchor_, caret_, typing_format_}; }
  void Restore(const EditorSnapshot& snapshot);  // Whether it fits or not.

  // The typing format, or that of the first selected character; no member is mixed.
  CHARFORMAT GetFormat() const;
  CHARFORMAT GetFormatAt(size_t position) const { return layout_.ResolveCharFormat(FormatAt(position)); }
  // Applies the members that are not mixed to the typing format and to the selection.
  bool SetFormat(const CHARFORMAT& change);

  // The walk of a spell checker (engine_words.cpp).
  std::optional<std::string> NextCheckWord(size_t longest);
  void SelectCheckWord() { SelectRange(check_word_); }
  Inserted ReplaceCheckWord(std::string_view replacement);

  // Draws the lines that have changed since the last painting, or all of them, and fills the rest of `area` with the
  // background colour of the device context (engine_painting.cpp).
  void Paint(const TEXTDRAWTARGET& target, CSize area, bool repaint_all);

 private:
  // All that decides how a line looks.
  struct PaintedLine {
    bool operator==(const PaintedLine&) const = default;

    std::string bytes;
    CHARFORMAT format;
    int top;
    int bottom;
    bool wrapped;
    bool last;
    TextRange selection;  // From the start of the line.
  };

  // The room that a text takes: how far down its lines reach, and how wide it is when set on one line.
  struct TextRoom {
    bool Within(const TextRoom& other) const { return bottom <= other.bottom && width <= other.width; }

    int bottom = 0;
    int64_t width = 0;
  };

  struct UndoCopy {
    EditorSnapshot typed;
    TextRange check_word;
  };

  const TEXTBUFFER& buffer() const { return layout_.GetBuffer(); }
  void Relayout() { lines_ = layout_.GetAllLines(); }
  void RelayoutAfresh();  // After a change that no line's bytes show.
  void NoteGivenRoom();   // After the text or its layout has been set from outside.
  void ClearSelection() { anchor_ = caret_; }

  size_t LineIndexOf(size_t position) const;
  TEXTCURSOR CursorAt(size_t position) const { return {buffer(), position}; }
  CHARFORMAT FormatAt(size_t position) const { return CursorAt(position).GetFormat(); }
  CHARFORMAT TypingFormatAt(size_t position) const;
  size_t BehindCodes(size_t position) const;
  size_t FindDestination(const CaretKey& key, const TEXTDRAWTARGET& target) const;
  std::pair<size_t, size_t> LinesSeenAsOne(size_t index) const;  // The first and the last, for Home and End.

  void Replace(TextRange range, std::string_view bytes);
  void AdjustHeldPositions(const TextEdit& edit);
  void NormaliseCodesAt(size_t position);
  void ReplaceSelection(std::string_view text, const CHARFORMAT& format);
  void RestoreTyping(const EditorSnapshot& snapshot);
  bool Delete(TextRange range);
  template <class Edit>
  bool EditIfItFits(Edit&& edit);
  bool CheckFit();
  TextRoom MeasureRoom() const;
  UndoCopy SaveUndo() const;
  void RestoreUndo(const UndoCopy& copy);

  PaintedLine Describe(const TEXTLINE& line) const;

  ITipTarget& owner_;
  TEXTLAYOUT layout_;
  std::vector<TEXTLINE> lines_;
  std::vector<PaintedLine> painted_;
  size_t anchor_ = 0;
  size_t caret_ = 0;
  std::optional<TextRange> snapped_word_;  // The word of a double click, while the selection grows from it.
  TextRange check_word_;
  CHARFORMAT typing_format_ = CHARFORMAT::AllMixed();
  // The room that the text took when it was last set from outside, if it overflowed its box then. Until the text
  // fits again, an edit may leave it taking no more room than this, so that a replacement may be typed letter by
  // letter, but the value never grows beyond what it was given as.
  TextRoom given_room_;
};

// Tells the user that a text does not fit.
void BeepForOverflow();
