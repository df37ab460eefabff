#include <algorithm>

#include "fielddata/text/editing/text_engine.h"
#include "fielddata/text/editing/tip_target.h"
#include "fielddata/text/text_line.h"

namespace {

// A long text goes in by pieces of at most so many characters, which are halved whenever one does not fit.
constexpr size_t kLargestPiece = 5000;

// The order of the codes in a run that has been rewritten.
constexpr std::string_view kNormalCodeOrder = "BIU/PTr";

constexpr DWORD kBeepPitch = 1500;
constexpr DWORD kBeepMilliseconds = 500;

std::string FromPlainText(std::string_view plain) {
  std::string text(plain);
  std::erase_if(text, [](char byte) { return byte == '\r' || byte == '\t' || byte == kEndOfText || byte == kEscape; });
  return text;
}

CHARFORMAT FormatAfter(std::string_view text, const CHARFORMAT& format) {
  const TEXTBUFFER buffer(text);
  TEXTCURSOR cursor(buffer, format);
  cursor.AdvanceTo(buffer.End());
  return cursor.GetFormat();
}

}  // namespace

void BeepForOverflow() { Beep(kBeepPitch, kBeepMilliseconds); }

void TEXTENGINE::Replace(TextRange range, std::string_view bytes) {
  AdjustHeldPositions(layout_.GetBuffer().Replace(range, bytes));
}

void TEXTENGINE::AdjustHeldPositions(const TextEdit& edit) {
  for (size_t* held : {&anchor_, &caret_, &check_word_.begin, &check_word_.end}) *held = edit.AdjustPosition(*held);
}

// Makes the run of codes around the position as short as its effect allows. Codes that set nothing are not ours to
// drop.
void TEXTENGINE::NormaliseCodesAt(size_t position) {
  TEXTCURSOR cursor = CursorAt(position);
  cursor.BackToCodeRunStart(false);
  cursor = CursorAt(cursor.GetOffset());
  const TEXTCURSOR before = cursor;
  cursor.ApplyCodes();
  const TextRange run{before.GetOffset(), cursor.GetOffset()};

  const CHARFORMAT after = RelativeCharFormat(cursor.GetFormat(), layout_.GetStyle().format);
  const std::string minimal = EncodeFormatChange(before.GetFormat(), after, kNormalCodeOrder) +
                              RemoveOverriddenCodes(buffer().GetText(run), CHARFORMAT());
  if (!run.empty() && minimal.size() != run.size()) Replace(run, minimal);
}

// Every change of the text comes down to this: `text`, which starts in `format`, takes the selection's place and is
// selected, while the text behind it keeps its look.
void TEXTENGINE::ReplaceSelection(std::string_view text, const CHARFORMAT& format) {
  const TextRange range = GetSelection();
  const std::string opening = EncodeFormatChange(FormatAt(range.begin), format);
  const std::string closing = EncodeFormatChange(FormatAfter(text, format), FormatAt(range.end));
  Replace(range, opening + std::string(text) + closing);
  anchor_ = range.begin;
  NormaliseCodesAt(anchor_);
  NormaliseCodesAt(caret_);
  anchor_ = BehindCodes(anchor_);
  caret_ = BehindCodes(caret_);
  snapped_word_.reset();
}

void TEXTENGINE::Restore(const EditorSnapshot& snapshot) {
  RestoreTyping(snapshot);
  NoteGivenRoom();
}

void TEXTENGINE::RestoreTyping(const EditorSnapshot& snapshot) {
  layout_.GetBuffer().Replace({0, buffer().End()}, snapshot.text);
  anchor_ = std::min(snapshot.anchor, snapshot.text.size());
  caret_ = std::min(snapshot.caret, snapshot.text.size());
  typing_format_ = snapshot.typing_format;
  Relayout();
}

TEXTENGINE::UndoCopy TEXTENGINE::SaveUndo() const { return {TakeSnapshot(), check_word_}; }

// The given room stays: a refused edit leaves the text as the user had it, not as given anew.
void TEXTENGINE::RestoreUndo(const UndoCopy& copy) {
  check_word_ = copy.check_word;
  RestoreTyping(copy.typed);
}

bool TEXTENGINE::CheckFit() {
  const CSize box = layout_.GetBox();
  const CSize needed(box.cx, lines_.back().GetBottom());
  if (needed.cy <= box.cy) return true;
  if (!owner_.MayGrow({CPoint(), needed})) return layout_.Shows(lines_.back());
  layout_.SetBox(needed);
  return true;
}

TEXTENGINE::TextRoom TEXTENGINE::MeasureRoom() const {
  return {lines_.back().GetBottom(), WidthOnOneLine(layout_, TEXTCURSOR(buffer()))};
}

void TEXTENGINE::NoteGivenRoom() { given_room_ = layout_.Shows(lines_.back()) ? TextRoom() : MeasureRoom(); }

// A value that is already too big for its box, a default or an imported one, may be edited in any way that leaves it
// no bigger than it was given: a text that fits cannot be made to overflow, and one that overflows can only have
// become so by being given.
template <class Edit>
bool TEXTENGINE::EditIfItFits(Edit&& edit) {
  const UndoCopy undo = SaveUndo();
  const bool overflowing = !layout_.Shows(lines_.back());
  edit();
  Relayout();
  if (CheckFit() || (overflowing && MeasureRoom().Within(given_room_))) return true;
  RestoreUndo(undo);
  return false;
}

bool TEXTENGINE::InsertChar(char character) {
  const bool fits = EditIfItFits([&] {
    if (HasSelection()) typing_format_ = FormatAt(GetSelection().begin);
    ReplaceSelection({&character, 1}, typing_format_);
    ClearSelection();
  });
  if (!fits) BeepForOverflow();
  return fits;
}

// A deletion is never refused, so that a value which overflows its box can be shortened.
bool TEXTENGINE::Delete(TextRange range) {
  if (StripFormatCodes(buffer().GetText(range)).empty()) return false;
  anchor_ = range.begin;
  caret_ = range.end;
  const CHARFORMAT of_deleted = FormatAt(range.begin);
  ReplaceSelection({}, of_deleted);
  // Codes alone would make a field count as filled in.
  const bool emptied = StripFormatCodes(GetText()).empty();
  if (emptied) Replace({0, buffer().End()}, {});
  ClearSelection();
  typing_format_ = emptied ? of_deleted : TypingFormatAt(caret_);
  Relayout();
  return true;
}

bool TEXTENGINE::DeleteSelection() { return Delete(GetSelection()); }

bool TEXTENGINE::DeleteForward() {
  TEXTCURSOR cursor = CursorAt(caret_);
  cursor.ApplyCodes();
  return !cursor.AtEnd() && Delete({cursor.GetOffset(), cursor.GetOffset() + 1});
}

bool TEXTENGINE::DeleteBackward() {
  TEXTCURSOR cursor = CursorAt(caret_);
  cursor.BackToCodeRunStart(false);
  return cursor.GetOffset() > 0 && Delete({cursor.GetOffset() - 1, cursor.GetOffset()});
}

// At the start of a paragraph, only the line break goes.
bool TEXTENGINE::DeletePreviousWord() {
  TEXTCURSOR cursor = CursorAt(caret_);
  cursor.WordLeft(true);
  if (cursor.GetOffset() != caret_) return Delete({cursor.GetOffset(), caret_});
  cursor.BackToCodeRunStart(false);
  const size_t end = cursor.GetOffset();
  const std::string_view before = buffer().GetText({0, end});
  const size_t length = before.ends_with("\r\n") ? 2 : before.ends_with('\r') || before.ends_with('\n') ? 1 : 0;
  return Delete({end - length, end});
}

TEXTENGINE::Inserted TEXTENGINE::InsertText(std::string_view text, std::optional<CHARFORMAT> format) {
  return InsertFormattedText(FromPlainText(text), format);
}

TEXTENGINE::Inserted TEXTENGINE::InsertFormattedText(std::string_view text, std::optional<CHARFORMAT> format) {
  if (!format) format = FormatAt(GetSelection().begin);
  const TEXTBUFFER source(text);
  size_t piece_size = std::min(StripFormatCodes(text).size(), kLargestPiece);
  if (piece_size == 0) {
    DeleteSelection();
    return Inserted::All;
  }
  for (TEXTCURSOR next(source, *format); !next.AtEnd();) {
    TEXTCURSOR end = next;
    for (size_t count = 0; count < piece_size && end.StepForward();) ++count;
    const bool fits = EditIfItFits([&] {
      ReplaceSelection(source.GetText({next.GetOffset(), end.GetOffset()}), next.GetFormat());
      SetCaretPosition(caret_);
    });
    if (fits) {
      next = end;
    } else if (piece_size == 1) {
      return Inserted::Part;
    } else {
      piece_size = (piece_size + 1) / 2;
    }
  }
  return Inserted::All;
}

void TEXTENGINE::ReplaceAll(std::string_view plain_text) {
  Replace({0, buffer().End()}, FromPlainText(plain_text));
  Relayout();
  NoteGivenRoom();
  SetCaretPosition(buffer().End());
}

void TEXTENGINE::StripCodes() {
  // The caret and the spell checker keep their characters.
  const auto stripped = [&](size_t position) { return StripFormatCodes(buffer().GetText({0, position})).size(); };
  const size_t caret = stripped(caret_);
  check_word_ = {stripped(check_word_.begin), stripped(check_word_.end)};
  layout_.GetBuffer().Replace({0, buffer().End()}, StripFormatCodes(GetText()));
  Relayout();
  NoteGivenRoom();
  SetCaretPosition(caret);
}

CHARFORMAT TEXTENGINE::GetFormat() const {
  return HasSelection() ? GetFormatAt(GetSelection().begin) : layout_.ResolveCharFormat(typing_format_);
}

bool TEXTENGINE::SetFormat(const CHARFORMAT& change) {
  const auto changed = [&](const CHARFORMAT& format) {
    return RelativeCharFormat(ResolveCharFormat(change, format), layout_.GetStyle().format);
  };
  if (!HasSelection()) {
    typing_format_ = changed(typing_format_);
    return true;
  }
  const bool fits = EditIfItFits([&] {
    const TextRange selection = GetSelection();
    typing_format_ = changed(typing_format_);
    ReplaceSelection(RemoveOverriddenCodes(buffer().GetText(selection), change), changed(FormatAt(selection.begin)));
  });
  if (!fits) BeepForOverflow();
  return fits;
}
