/*
 * Holds the table of input kinds, each with its share and the function that tries it. Such a
 * function takes a valid seed from the trial, passes it through Damaged, which leaves it alone
 * when the trial is undamaged, and hands the result to the form code, the form cache or a text
 * editor. Every random choice comes from the trial's dice in sequence, so adding, dropping or
 * moving a draw changes what the existing input numbers stand for.
 */
#include "mutation/input_kinds.h"

#include "fielddata/text/editing/edit_ref.h"
#include "fielddata/text/editing/edit_window.h"
#include "fielddata/text/format_codes.h"
#include "fielddata/text/recording_owner.h"
#include "filling/document/values_file.h"
#include "framework/windows/scopes.h"
#include "host/plugin/form_cache.h"
#include "model/document/file/form_file.h"
#include "model/fonts/true_type_check.h"
#include "model/fonts/typeface_table.h"
#include "mutation/damage.h"
#include "mutation/form_use.h"
#include "resources/framework_ids.h"
#include "support/carried_fonts.h"
#include "support/input.h"
#include "support/record_bytes.h"

namespace {

constexpr char kValuesStream[] = "DataStream";

using Damage = void (*)(Bytes&, Dice&);

// Once, or a few times over.
Bytes Damaged(Trial& trial, Bytes bytes, Damage damage) {
  if (!trial.damaged) return bytes;
  // After each round there are two chances in three of another, which makes three rounds on
  // average.
  do damage(bytes, trial.dice);
  while (!trial.dice.OneIn(3));
  return bytes;
}

// The form is taken by value, so the seed stays whole for later trials. A stream that the seed
// lacks makes `at` throw.
FormStreams Damaged(Trial& trial, FormStreams form, std::string_view stream, Damage damage) {
  Bytes& bytes = form.at(std::string(stream));
  bytes = Damaged(trial, bytes, damage);
  return form;
}

FormStreams AnyForm(Trial& trial) { return Damaged(trial, trial.dice.Pick(trial.seeds.all), kContents, DamageRecords); }

FormStreams FormWithValues(Trial& trial) {
  return Damaged(trial, trial.seeds.with_values, kValuesStream, DamageValues);
}

bool TryForm(Trial& trial) { return UseForm(trial.sandbox, AnyForm(trial), trial.dice); }

bool TryFormInBrowser(Trial& trial) {
  return VisitForm(trial.sandbox, trial.dice.OneIn(8) ? FormWithValues(trial) : AnyForm(trial), trial.dice);
}

bool TryTokens(Trial& trial) {
  const FormStreams& form = trial.dice.Pick(trial.seeds.with_formulas);
  return UseForm(trial.sandbox, Damaged(trial, form, kContents, DamageFormulas), trial.dice);
}

bool TryImage(Trial& trial) {
  const FormStreams& form = trial.dice.Pick(trial.seeds.with_image);
  return UseForm(trial.sandbox, Damaged(trial, form, "Images/1", DamageBytes), trial.dice);
}

bool TryOleItem(Trial& trial) {
  const FormStreams& form = trial.dice.Pick(trial.seeds.with_ole_item);
  // The name belongs to the seed's own map, so it stays valid while the copy is damaged.
  const std::string& stream = std::next(form.begin(), trial.dice.Below(form.size()))->first;
  // Only the contents are known to be framed as records here; any other stream gets plain byte
  // damage.
  return UseForm(trial.sandbox, Damaged(trial, form, stream, stream == kContents ? DamageRecords : DamageBytes),
                 trial.dice);
}

bool TrySideStream(Trial& trial) {
  // Three times in four this is the summary; the other two streams share the rest.
  const std::string_view stream =
      trial.dice.OneIn(4) ? trial.dice.Pick({kEmbeddedFontStream, kCounterStream}) : kSummaryInfoStream;
  return UseForm(trial.sandbox, Damaged(trial, trial.seeds.with_side_streams, stream, DamageRecords), trial.dice);
}

// A font that the check lets through reaches the system's font code, which must not fall over it.
bool TryCarriedFont(Trial& trial) {
  const Bytes font = Damaged(trial, trial.seeds.carried_font, DamageFont);
  FormStreams form = trial.seeds.in_carried_face;
  // The font is damaged before it is wrapped, so the stream around it stays well formed and the
  // damage gets as far as the font check.
  form[std::string(kEmbeddedFontStream)] = CarriedFontStream(kCarriedFace, font);
  UseForm(trial.sandbox, form, trial.dice);
  // What counts as accepted is the font check's verdict, whether or not the form opened.
  return IsSoundFontOfFace(font, kCarriedFace);
}

bool TryValues(Trial& trial) {
  const FormStreams form = FormWithValues(trial);
  const Bytes& values = form.at(kValuesStream);
  const std::string path = trial.sandbox.folder() / "values.vld";
  // The temporary file object is gone at the end of this statement, which closes the file before
  // it is read below.
  CFile(path, CFile::Mode::Create).Write(values.data(), values.size());
  // The name isn't needed; the call makes this reader meet the damaged file as well.
  ReadFormNameOfDataFile(path);
  const bool is_values_file = ReadDataFileHeader(path).has_value();
  // UseForm stands first so that the form is used even when the header was refused.
  return UseForm(trial.sandbox, form, trial.dice) && is_values_file;
}

bool TryCacheIndex(Trial& trial) {
  // Only the first entry gets a file below, so the second one always points at a missing file.
  const std::string valid = FormatCacheIndex({{"order-1.vld", "Order", 1, 2, "http://example.com/order.vlm"},
                                              {"gone-1.vld", "", 0, 0, "http://example.com/gone.vlm"}});
  const Bytes index = Damaged(trial, ToBytes(valid), DamageBytes);
  const std::string folder = trial.sandbox.folder() / "cache";
  const FORMCACHE cache(folder);
  WriteWholeFile(folder + "\\order-1.vld", "");
  CFile(folder + "\\orvindel cache index", CFile::Mode::Create).Write(index.data(), index.size());

  FORMCACHEKEY key{.form_file_name = "order.vlm", .url = "http://example.com/order.vlm", .title = "Order"};
  if (trial.damaged && trial.dice.OneIn(3)) key.form_file_name = key.title = MakeHostileText(trial.dice);
  const bool found = cache.Lookup(key) != CacheMatch::None;
  if (!found) cache.MakeCacheFileName(key);
  // Whether the path came from the index or was newly made, it must be a plain file name directly
  // in the folder. A further separator could lead elsewhere, as in "cache\..\x", and a colon could
  // name a drive or a stream of a file.
  if (!key.cache_file_path.starts_with(folder + '\\') ||
      key.cache_file_path.find_first_of("\\/:", folder.size() + 1) != folder.npos) {
    ReportFault("The entries would be saved outside the cache: " + key.cache_file_path);
  }
  if (trial.dice.OneIn(8)) cache.Register(key);
  return found;
}

void PutOnClipboard(UINT format, const Bytes& bytes) {
  UniqueGlobal block = CopyToGlobal(bytes.data(), bytes.size());
  // The system owns the block once SetClipboardData succeeds. After a failure it is still ours, so
  // it is released only on success.
  if (block && SetClipboardData(format, block)) block.release();
}

void FillClipboard(Trial& trial) {
  const std::string valid = EncodeFormatCode(CodeLetter::Typeface, 1) + EncodeFormatCode(CodeLetter::Size, 200) +
                            "Some words\r" + EncodeFormatCode(CodeLetter::Bold, 1) + "and more";
  const Bytes text = Damaged(trial, ToBytes(valid), [](Bytes& bytes, Dice& dice) {
    if (dice.OneIn(2)) return DamageBytes(bytes, dice);
    const size_t at = dice.Below(bytes.size());
    // An empty range makes this an insertion, which may fall in the middle of a format code.
    Splice(bytes, at, at, ToBytes(MakeHostileText(dice)));
  });
  static const Bytes typefaces = WrittenBy([](RECORDARCHIVE& records) { GetTypefaceTable().Write(records, 40); });

  // The scope closes the clipboard when this function returns, so that the paste can open it.
  const ClipboardScope clipboard(trial.sandbox.window());
  EmptyClipboard();
  // With no native format beside it, the paste has only the plain text to take, codes included.
  if (trial.dice.OneIn(4)) return PutOnClipboard(CF_TEXT, text);
  PutOnClipboard(RegisterClipboardFormat("Vellumcraft Native Text"), text);
  PutOnClipboard(RegisterClipboardFormat("Vellumcraft TF list"),
                 trial.dice.OneIn(3) ? Damaged(trial, typefaces, DamageRecords) : typefaces);
}

bool TryClipboard(Trial& trial) {
  constexpr char kText[] = "Before";
  FillClipboard(trial);
  RecordingOwner owner;
  TEXTEDITREF editor;
  editor.Create(owner);
  editor.Open({.parent = trial.sandbox.window(), .window_rect = {0, 0, 300, 100}, .box = {4500, 1500}, .text = kText});
  TEXTEDITWND& window = *editor.GetWindow();
  window.SendMessage(WM_COMMAND, ID_EDIT_PASTE);
  // Noted before the keys and the cut, which change the text themselves.
  const bool pasted = editor.GetText() != kText;
  for (int keys = 0; keys < 3; ++keys) {
    window.SendMessage(WM_KEYDOWN, trial.dice.Pick({VK_LEFT, VK_UP, VK_HOME, VK_END, VK_BACK, VK_DELETE, VK_RETURN}));
  }
  editor.SelectAll();
  window.SendMessage(WM_COMMAND, ID_EDIT_CUT);
  editor.Close();
  // Handles what closing left in the queue while the owner and the editor still exist.
  PumpMessages();
  return pasted;
}

// The shares must add up to 100, because KindOf walks the table in this order and reports a fault
// when it runs off the end. The names are the keys of the tallies, and the test looks up "form" by
// name.
constexpr InputKind kInputKinds[] = {
    {"form", 45, TryForm},           {"form in browser", 1, TryFormInBrowser},
    {"token stream", 15, TryTokens}, {"image", 15, TryImage},
    {"OLE item", 2, TryOleItem},     {"summary, fonts", 8, TrySideStream},
    {"values file", 5, TryValues},   {"cache index", 3, TryCacheIndex},
    {"clipboard", 2, TryClipboard},  {"carried font", 4, TryCarriedFont},
};

}  // namespace

std::span<const InputKind> GetInputKinds() { return kInputKinds; }
