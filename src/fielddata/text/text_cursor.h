#pragma once

#include <cstddef>

#include "fielddata/text/text_buffer.h"

// A position in a buffer, with the character format in force there. Moves to the right keep the format up to date;
// moves to the left do not.
class TEXTCURSOR {
 public:
  // At the start of the text.
  explicit TEXTCURSOR(const TEXTBUFFER& buffer, const CHARFORMAT& format = CHARFORMAT::AllMixed())
      : buffer_(&buffer), format_(format) {}
  // Reads the text up to the position for its format.
  TEXTCURSOR(const TEXTBUFFER& buffer, size_t position) : TEXTCURSOR(buffer) { AdvanceTo(position); }

  size_t GetOffset() const { return offset_; }
  const CHARFORMAT& GetFormat() const { return format_; }

  char Peek() const { return (*buffer_)[offset_]; }
  bool AtCode() const { return Peek() == kEscape; }
  bool AtEnd() const { return Peek() == kEndOfText; }
  bool AtLineBreak() const { return Peek() == '\r' || Peek() == '\n'; }
  bool AtVisibleCharacter() const { return static_cast<unsigned char>(Peek()) > ' '; }

  // Passes one character or one code. False at the end of the text.
  bool Advance();
  void AdvanceTo(size_t position);
  void ApplyCodes();  // Passes all the codes that stand here.
  void SkipCodes();   // The same, but stops in front of a barrier.

  // One character to the right, and past the codes behind it. False at the end of the text.
  bool StepForward();
  // To the character before, or to a barrier on the way. False, without a move, at the start of the text.
  bool StepBack();
  // To the first of the codes that end here; with `stop_at_barrier`, no further than to the end of a barrier.
  void BackToCodeRunStart(bool stop_at_barrier);

  // Codes aside, the position follows a CR or an LF, or nothing.
  bool AtParagraphStart() const;
  // To the start of the word before, and to the end of the word ahead. False when something else ended the move: the
  // text's start or end or, when asked, the end of the paragraph.
  bool WordLeft(bool stop_at_paragraph);
  bool WordRight(bool stop_at_paragraph);
  bool IsWordStart() const;
  bool IsAfterWord() const;

 private:
  FormatCode ReadFormatCode() const;
  void ApplyFormatCode();
  bool BackOverFormatCode(bool stop_at_barrier);  // False, without a move, when there is no such code to pass.
  bool AtBarrier() const { return AtCode() && ReadFormatCode().letter == CodeLetter::Barrier; }
  char ByteBefore() const { return offset_ ? (*buffer_)[offset_ - 1] : '\0'; }
  char CharacterBefore() const;  // 0 when there is none.

  const TEXTBUFFER* buffer_;
  size_t offset_ = 0;
  CHARFORMAT format_;
};

inline bool TEXTCURSOR::Advance() {
  if (AtEnd()) return false;
  if (AtCode()) {
    ApplyFormatCode();
  } else {
    ++offset_;
  }
  return true;
}
