/*
 * Moves through text in which fixed-size codes stand between the characters. A code begins and
 * ends with ESC, so Peek finds it from the front and ByteBefore from behind. Moves to the right
 * apply the codes they pass to the format, while moves to the left only change the offset. The
 * word moves and tests are built on these steps.
 */
#include "fielddata/text/text_cursor.h"

namespace {

bool EndsParagraph(char character) { return character == '\r' || character == '\n'; }

bool SeparatesWords(char character) { return character == ' ' || EndsParagraph(character); }

// For the two word tests, the upper half of the character set does not make words.
bool IsAsciiWordCharacter(char character) { return static_cast<signed char>(character) > ' '; }

}  // namespace

FormatCode TEXTCURSOR::ReadFormatCode() const {
  return SplitFormatCode(buffer_->GetText({offset_, offset_ + kFormatCodeSize}));
}

void TEXTCURSOR::ApplyFormatCode() {
  ReadFormatCode().ApplyTo(format_);
  offset_ += kFormatCodeSize;
}

void TEXTCURSOR::AdvanceTo(size_t position) {
  while (offset_ < position && Advance()) continue;
}

void TEXTCURSOR::ApplyCodes() {
  while (AtCode()) ApplyFormatCode();
}

void TEXTCURSOR::SkipCodes() {
  while (AtCode() && !AtBarrier()) ApplyFormatCode();
}

bool TEXTCURSOR::StepForward() {
  ApplyCodes();
  if (!Advance()) return false;
  SkipCodes();
  return true;
}

bool TEXTCURSOR::StepBack() {
  const size_t from = offset_;
  BackToCodeRunStart(true);
  if (offset_ == 0) {
    offset_ = from;
    return false;
  }
  // An ESC still standing here ends a barrier, which counts as one step.
  offset_ -= ByteBefore() == kEscape ? kFormatCodeSize : 1;
  return true;
}

bool TEXTCURSOR::BackOverFormatCode(bool stop_at_barrier) {
  if (ByteBefore() != kEscape) return false;
  // A code's letter can be read only from its front, so the barrier test needs the move first.
  offset_ -= kFormatCodeSize;
  if (!stop_at_barrier || !AtBarrier()) return true;
  offset_ += kFormatCodeSize;
  return false;
}

void TEXTCURSOR::BackToCodeRunStart(bool stop_at_barrier) {
  while (BackOverFormatCode(stop_at_barrier)) continue;
}

char TEXTCURSOR::CharacterBefore() const {
  TEXTCURSOR run_start = *this;
  run_start.BackToCodeRunStart(false);
  return run_start.ByteBefore();
}

bool TEXTCURSOR::AtParagraphStart() const {
  const char before = CharacterBefore();
  return before == '\0' || EndsParagraph(before);
}

bool TEXTCURSOR::WordLeft(bool stop_at_paragraph) {
  do {
    if ((stop_at_paragraph && AtParagraphStart()) || !StepBack()) return false;
  } while (SeparatesWords(Peek()) || AtCode());
  while (!SeparatesWords(ByteBefore()) && ByteBefore() != kEscape) {
    // The word that opens the text ends here: the offset reaches 0, but the answer is false.
    if (!StepBack()) return false;
  }
  return true;
}

bool TEXTCURSOR::WordRight(bool stop_at_paragraph) {
  for (; SeparatesWords(Peek()) || AtCode(); Advance()) {
    // Tested before Advance, so the cursor stays in front of the line break.
    if (stop_at_paragraph && AtLineBreak()) return false;
  }
  while (!SeparatesWords(Peek())) {
    if (!Advance()) return false;
  }
  return true;
}

bool TEXTCURSOR::IsWordStart() const {
  return IsAsciiWordCharacter(Peek()) && (CharacterBefore() == ' ' || AtParagraphStart());
}

bool TEXTCURSOR::IsAfterWord() const {
  return !IsAsciiWordCharacter(Peek()) && IsAsciiWordCharacter(CharacterBefore());
}
