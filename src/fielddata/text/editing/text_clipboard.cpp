/*
 * Copies a text range to the clipboard and reads text back. Copying writes a coded text, a plain
 * one and the typeface table, so that a reader with another table can translate the typeface
 * codes. Reading prefers the coded text if the caller accepts it, and falls back to CF_TEXT. Both
 * hold the clipboard through a ClipboardScope.
 */
#include "fielddata/text/editing/text_clipboard.h"

#include <algorithm>

#include "fielddata/text/text_cursor.h"
#include "framework/base/exception.h"
#include "framework/windows/scopes.h"
#include "model/fonts/typeface_table.h"
#include "model/records/record_archive.h"

namespace {

constexpr RecordTag kTypefaceSection = 40;
constexpr std::string_view kOpeningCodeOrder = "TPBIU/r";

UINT GetNativeTextFormat() {
  static const UINT format = RegisterClipboardFormat("Vellumcraft Native Text");
  return format;
}

UINT GetTypefaceListFormat() {
  static const UINT format = RegisterClipboardFormat("Vellumcraft TF list");
  return format;
}

std::string MakeNativeText(const TEXTBUFFER& buffer, TextRange range) {
  TEXTCURSOR start(buffer, range.begin);
  // Encoding from an all-mixed format spells out the format at the start, since the copy lacks the
  // text that led up to it. The format is read before the cursor steps back.
  const std::string opening = EncodeFormatChange(CHARFORMAT::AllMixed(), start.GetFormat(), kOpeningCodeOrder);
  start.BackToCodeRunStart(true);
  return opening + std::string(buffer.GetText({start.GetOffset(), range.end}));
}

std::string MakePlainText(std::string_view text) {
  std::string plain;
  for (const char character : StripFormatCodes(text)) {
    plain += character;
    if (character == '\r') plain += '\n';
  }
  return plain;
}

Bytes MakeTypefaceList() {
  CMemFile file;
  CArchive archive(file, CArchive::Mode::Store);
  RECORDARCHIVE records(archive);
  GetTypefaceTable().Write(records, kTypefaceSection);
  // Closing flushes what the archive still buffers, so the bytes are taken after it.
  archive.Close();
  return file.bytes();
}

void PutData(UINT format, const void* data, size_t size) {
  UniqueGlobal block = CopyToGlobal(data, size);
  // Once SetClipboardData succeeds, the system owns the block, so it is released here; after a
  // failure it is still ours to free.
  if (block && SetClipboardData(format, block)) block.release();
}

void PutText(UINT format, const std::string& text) { PutData(format, text.c_str(), text.size() + 1); }

// Another program may have left out the closing zero.
std::optional<std::string> GetText(UINT format) {
  const GlobalLockScope block(GetClipboardData(format));
  if (!block) return std::nullopt;
  const std::span<unsigned char> bytes = block.bytes();
  // The bytes a, b, 0, c give "ab"; without a zero, the search ends at the end of the block and
  // all of it is taken.
  return std::string(bytes.begin(), std::ranges::find(bytes, 0));
}

// None when there is no list, or a damaged one.
std::optional<TYPEFACETABLE> GetTypefaceList() {
  const GlobalLockScope block(GetClipboardData(GetTypefaceListFormat()));
  if (!block) return std::nullopt;
  try {
    CMemFile file(block.bytes());
    CArchive archive(file, CArchive::Mode::Load);
    RECORDARCHIVE records(archive);
    TYPEFACETABLE table = TYPEFACETABLE::Empty();
    records.ReadTag();
    table.Read(records);
    return table;
  } catch (const CException&) {
    return std::nullopt;
  }
}

}  // namespace

bool CopyTextToClipboard(HWND window, const TEXTBUFFER& buffer, TextRange range) {
  // Built before the clipboard is emptied, so an exception here leaves the old contents in place.
  const Bytes typefaces = MakeTypefaceList();
  const ClipboardScope clipboard(window);
  // EmptyClipboard also makes the window the owner, which has to happen before data is set.
  if (!clipboard || !EmptyClipboard()) return false;
  PutText(GetNativeTextFormat(), MakeNativeText(buffer, range));
  PutText(CF_TEXT, MakePlainText(buffer.GetText(range)));
  PutData(GetTypefaceListFormat(), typefaces.data(), typefaces.size());
  return true;
}

bool ClipboardHasText() {
  return IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(GetNativeTextFormat());
}

std::optional<ClipboardText> ReadClipboardText(HWND window, bool accept_formatted) {
  const ClipboardScope clipboard(window);
  if (!clipboard) return std::nullopt;
  if (const auto native = accept_formatted ? GetText(GetNativeTextFormat()) : std::nullopt) {
    // Without a readable list, the typeface codes stay as they were copied.
    const std::optional<TYPEFACETABLE> typefaces = GetTypefaceList();
    return ClipboardText{typefaces ? TranslateTypefaceCodes(*native, *typefaces) : *native, true};
  }
  if (const auto plain = GetText(CF_TEXT)) return ClipboardText{*plain, false};
  return std::nullopt;
}
