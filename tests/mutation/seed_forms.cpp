/*
 * Builds valid forms with FormBuilder, saves each at one scratch path and takes the file apart
 * into a map from stream path to bytes, which WriteStreams can turn into storages again. Small
 * functions each add one family of objects, and the constructor of SeedForms combines them and
 * sorts the results into its lists. Some content, such as old sections, field values and a font,
 * is made as bytes and put into the map after saving. Order matters in the constructor, because
 * the compact mode applies to whatever is saved while it is on.
 */
#include "mutation/seed_forms.h"

#include <algorithm>

#include "fielddata/text/format_codes.h"
#include "filling/document/values_file.h"
#include "formula/formula_set.h"
#include "framework/base/text.h"
#include "framework/gdi/metafile.h"
#include "framework/io/compound_file.h"
#include "model/document/file/blob_set.h"
#include "model/document/file/encrypt_list.h"
#include "model/document/file/form_file.h"
#include "model/document/filling_order.h"
#include "model/images/metafile_bits.h"
#include "model/objects/buttons/actions/command_actions.h"
#include "model/objects/buttons/actions/file_actions.h"
#include "model/objects/buttons/actions/send_actions.h"
#include "model/objects/buttons/actions/set_field_action.h"
#include "model/objects/buttons/actions/web_actions.h"
#include "model/objects/buttons/encrypt_button.h"
#include "model/objects/core/object_list.h"
#include "model/objects/ole_object.h"
#include "mutation/damage.h"
#include "sample/form_builder.h"
#include "sample/purchase_order.h"
#include "support/carried_fonts.h"
#include "support/files.h"
#include "support/record_bytes.h"

namespace {

constexpr COLORREF kRed = RGB(200, 0, 0);

// Walks the storage depth first and extends the prefix at each level, so stream "1" in storage
// "Images" is kept under "Images/1".
void ReadStreams(IStorage* storage, const std::string& folder, FormStreams& streams) {
  ComPtr<IEnumSTATSTG> elements;
  storage->EnumElements(0, nullptr, 0, elements.put());
  // The enumerator allocates each name, and the loop's last part frees it once the body is done
  // with it. Next returns something other than S_OK at the end, which leaves nothing to free.
  for (STATSTG element; elements->Next(1, &element, nullptr) == S_OK; CoTaskMemFree(element.pwcsName)) {
    // Each wide character is cut down to one char, which keeps names intact only as long as they
    // are plain ASCII.
    const std::string name(element.pwcsName, element.pwcsName + wcslen(element.pwcsName));
    if (element.type == STGTY_STREAM) {
      streams[folder + name] = ReadWholeStream(storage, name);
    } else {
      ReadStreams(OpenStorage(storage, name), folder + name + '/', streams);
    }
  }
}

// The reverse of ReadStreams: takes the first folder off the path, enters it and calls itself with
// the rest, until no slash is left and the stream is written.
void WriteStream(IStorage* storage, const std::string& path, const Bytes& content) {
  const size_t slash = path.find('/');
  if (slash == path.npos) return WriteWholeStream(storage, path, content);
  const std::string name = path.substr(0, slash);
  // An earlier stream of the same folder may have created the storage already. Opening comes first
  // so that its streams are kept, and only a failed attempt leads to a new storage.
  const ComPtr<IStorage> folder = OpenStorage(storage, name, kStorageReadWrite);
  WriteStream(folder ? folder : CreateStorage(storage, name), path.substr(slash + 1), content);
}

std::string FormattedText() {
  return "Plain " + EncodeFormatCode(CodeLetter::Bold, 1) + "bold\tand " + EncodeFormatCode(CodeLetter::Size, 280) +
         EncodeFormatCode(CodeLetter::Underline, 3) + "large words\r" + EncodeFormatCode(CodeLetter::Red, 200) + "red";
}

// The colour follows from the position, so the pixels differ: (2, 1) becomes RGB(200, 200, 0).
Bytes MakeColourfulDib() {
  return MakeDib({3, 2}, [](CPoint point) { return RGB(100 * point.x, 200 * point.y, 0); });
}

// Puts a header for 4 by 2 pixels in front of the given bytes, which start with three entries of
// four bytes each. With 20 bytes in all, 8 are left for the bits: two rows of 4 pixels at 4 bits,
// each padded from 2 to 4 bytes. Fewer than 12 bytes would make the unsigned size wrap around.
Bytes MakePaletteDib(WORD depth, DWORD compression, std::string_view colours_and_bits) {
  const Bytes rest = FromHex(colours_and_bits);
  Bytes dib(sizeof(BITMAPINFOHEADER));
  const DWORD bits_size = rest.size() - 3 * sizeof(RGBQUAD);
  // With BI_BITFIELDS the first 12 bytes are the three colour masks and not a palette, so the
  // header must count no colours.
  const DWORD colours = compression == BI_BITFIELDS ? 0 : 3;
  Poke<BITMAPINFOHEADER>(dib, 0, {sizeof(BITMAPINFOHEADER), 4, 2, 1, depth, compression, bits_size, 0, 0, colours, 0});
  // An empty range at the end makes this an append.
  Splice(dib, dib.size(), dib.size(), rest);
  return dib;
}

// Records pens, brushes, fonts, clipping, polygons, text and a bitmap, so that the metafile holds
// many kinds of record with different layouts.
Bytes MakeMetafile() {
  const HDC dc = CreateMetaFile(nullptr);
  const CBrush brush(CreateHatchBrush(HS_CROSS, kRed));
  const CPen pen(CreatePen(PS_DASH, 1, kRed));
  const CFont font(CreateFont(12, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
  // Polygon takes the first three corners, PolyPolygon all six as two triangles.
  const POINT corners[] = {{0, 0}, {90, 10}, {40, 80}, {5, 5}, {20, 5}, {5, 20}};
  const int counts[] = {3, 3};
  const Bytes dib = MakeColourfulDib();
  const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
  SetWindowExtEx(dc, 100, 100, nullptr);
  SaveDC(dc);
  for (const HGDIOBJ object : std::initializer_list<HGDIOBJ>{brush.get(), pen.get(), font.get()})
    SelectObject(dc, object);
  IntersectClipRect(dc, 1, 1, 99, 99);
  Polygon(dc, corners, 3);
  PolyPolygon(dc, corners, counts, 2);
  Ellipse(dc, 10, 10, 60, 40);
  TextOut(dc, 5, 50, "Text", 4);
  // Here the same counts serve as the distances between characters: one entry for each of the two
  // letters, 3 units apiece.
  ExtTextOut(dc, 5, 70, 0, nullptr, "Ab", 2, counts);
  StretchDIBits(dc, 50, 50, 40, 40, 0, 0, 3, 2, info->bmiColors, info, DIB_RGB_COLORS, SRCCOPY);
  RestoreDC(dc, -1);
  // CloseMetaFile ends the recording and uses up the device context. The temporary owns the
  // resulting handle until the bits have been fetched.
  return GetMetafileBits(UniqueMetafile(CloseMetaFile(dc)));
}

void AddShapes(FormBuilder& form) {
  BORDER dashed;
  dashed.SetStyle(LineStyle::DashDot);
  dashed.SetLineCount(2);
  form.BeginGroup();
  form.Ellipse().Fill(kRed).Shadow(kRed, 60);
  // A group without members, nested in another one.
  form.BeginGroup();
  form.EndGroup();
  form.Object(ObjectType::FreeLine).object().SetBorder(dashed);
  form.EndGroup();
  form.Line({4000, 700}, {4000, 3000}).object().SetBorder(dashed);
  form.Box().Rounded().Shadow(kRed, -40).object().SetShade({kRed, 0, 14});
  form.Box().object().SetBorder(dashed);
  form.Picture(MakeColourfulDib()).Frame(kRed);
}

void AddTexts(FormBuilder& form) {
  form.Label(FormattedText(), {4500, 700, 7000, 2500}).Centre();
  form.Label("Turned", {7500, 700, 9000, 2000}).Font("Courier New", 14).Italic().object().SetAngle(300);
  form.Memo("Memo").Default(FormattedText()).Help("Some help.");
  form.Text("List").List({"red", "green"}).Default("red");
  // The default has to satisfy the condition for the form to be a valid one: "abc" contains "a".
  // The same holds for 5 between 1 and 99 and for the date after 1990 in the next function.
  form.Text("Text").Required().Default("abc").MustBe({.op = ConditionOperator::Contains, .first = "a"}).AlignRight();
  form.Tip("A tip.");
}

void AddNumbersAndDates(FormBuilder& form) {
  form.Number("Count").Default("5").AutoIncrement().MustBe({ConditionOperator::Between, "1", "99"}).Decimals(2);
  form.Number("Price").Default("-1234.5").Mask("$*.#,##0.0?_)").Rounded();
  form.Number("Size").List({"1", "2.5"}, true);
  form.Date("Day").Mask("dddd d mmmm yy h:mm").Default("2/3/1997").MustBe({ConditionOperator::Greater, "1/1/1990"});
  // Refers by name to the two fields added above, so renaming one of them means changing the
  // formula too.
  form.Date("Later").Formula("Day+Count");
}

void AddCheckBoxes(FormBuilder& form) {
  form.BeginGroup();
  form.Check("Yes", "Yes, please").Exclusive().Checked().Mark(CheckStyle::Tick);
  form.Check("No", FormattedText()).Exclusive().Mark(CheckStyle::Dot);
  form.EndGroup();
  form.Check("Both", "Calculated").Formula("Yes#OR#No");
}

void AddTable(FormBuilder& form) {
  const TableHandle table = form.Table("T", {{"A", FieldType::Number}, {"B", FieldType::Check}}, 2);
  table.Column("A").Default("2");
  table.table().SetShadow({kRed, 40, 40});
  // The range spans both rows that the table was created with.
  form.Number("Sum").Formula("SUM(T.A[1..2])");
}

void AddTableWithRowHeaders(FormBuilder& form) {
  auto& table = static_cast<FTABLE&>(form.Object(ObjectType::Table).object());
  table.Create(1, 2, true, true);
  // The last boundary in each direction meets the edge of the rectangle, 7000 on the right and
  // 5200 at the bottom. The first one ends the headers, which leaves one column and two rows, as
  // passed to Create.
  table.SetBoundaries({5000, 4000, 7000, 5200}, {5600, 7000}, {4400, 4800, 5200});
  table.SetPage(1);
}

void AddButtons(FormBuilder& form) {
  // The id ties things together: two actions set this field, and the encrypt list names it.
  const uint16_t id = form.Text("Secret").id();
  form.Button("Set")
      .Action(std::make_unique<SETFIELD_ACTION>(id, "Hi"))
      .Action(std::make_unique<SETFIELD_ACTION>(id, 2.0))
      .Action(std::make_unique<EXPORT_ACTION>("a.vld"))
      .Action(std::make_unique<IMPORT_ACTION>("a.vld"))
      .Validate()
      .Submit("http://example.com/")
      .Initialize();
  form.Button("Leave")
      .Action(std::make_unique<EMAIL_ACTION>("Ann", "ann@example.com"))
      .Action(std::make_unique<FAX_ACTION>("Ann", "12"))
      .Action(std::make_unique<NAVIGATE_ACTION>("http://example.com/"))
      .Action(std::make_unique<OPENFORM_ACTION>("b.vlm"))
      .Action(std::make_unique<ATTACHFILE_ACTION>())
      .Action(std::make_unique<CLOSE_ACTION>())
      .Print();
  static_cast<FEncryptButton&>(form.Object(ObjectType::EncryptButton).object()).SetRecordId(7);
  // The entry carries the same number, 7, as the record id of the button above; the two have to
  // change together.
  form.model().GetEncryptList().Add({id, 7});
  form.model().GetBlobs().parts[1] = {.kind = 5, .block_a = {'a'}, .block_b = {1, 2}};
}

void AddStylesAndPages(FormBuilder& form) {
  FOBJLIST& styles = form.model().GetStyleObjects();
  form.NewPage({15840, 12240});
  for (FORMOBJ* object : std::initializer_list<FORMOBJ*>{&form.Label("Styled").object(), &form.Box().object(),
                                                         &form.Text("Styled").field()}) {
    // The style is made with the type of the object that will use it. The object receives the
    // address, so this must be the element in the form's own list and not a local copy.
    FORMOBJ& style = styles.Append(styles.CreateObject(object->GetType()));
    style.SetName("Style");
    object->SetStyleSource(&style);
  }
}

template <int kFormat>
void AddOleItem(FormBuilder& form) {
  // The template argument picks the bits and is also written as the format below, so the two
  // cannot disagree.
  const Bytes bits = kFormat == CF_DIB ? MakeColourfulDib() : MakeMetafile();
  const MemoryCompoundFile foreign;
  // An OLE presentation stream: nine 32-bit values and the size of the bits, 40 bytes together,
  // stand before the bits themselves. The first -1 says that a standard clipboard format follows
  // by number.
  WriteWholeStream(foreign.storage(), "\2OlePres000", WrittenBy([&](RECORDARCHIVE& records) {
                     for (const int field : {-1, kFormat, 4, int{DVASPECT_CONTENT}, -1, 0, 0, 2540, 2540})
                       records.Write<int32_t>(field);
                     records.Write<uint32_t>(bits.size());
                     records.WriteBytes(bits);
                   }));
  auto& item = static_cast<FCONTAINER&>(form.document().AddItem(std::make_unique<FCONTAINER>(form.document())));
  item.CreateFromStorage(*foreign.storage());
  // The object on the form finds its item by this number, so it must be taken before the next line
  // reads it.
  item.SetNumber(form.model().TakeOleObjectNumber());
  static_cast<FORMOLE&>(form.Object(ObjectType::Ole).object()).SetItemType(item.GetNumber());
}

// Field names differ between these functions, so the formulas still find their own fields when all
// are put on one form. The shapes get a page to themselves.
void AddEverything(FormBuilder& form) {
  for (const auto add : {AddTexts, AddNumbersAndDates, AddTableWithRowHeaders, AddStylesAndPages, AddCheckBoxes,
                         AddTable, AddOleItem<CF_METAFILEPICT>, AddButtons}) {
    add(form);
  }
  form.NewPage();
  AddShapes(form);
}

// Every `step`th function from `first`, with results that go to every type of field.
void AddFormulas(FormBuilder& form, short first, short step) {
  form.Table("T", {{"A", FieldType::Number}}, 2).Cells().Default("3");
  form.Text("Word").Default("abc");
  // With the defaults, T.A[1] is 3 and Word is "abc", so both conditions hold and the result is
  // "abc-abc".
  form.Text("Joined").Formula("IF(T.A[1]>=1#AND#Word<>\"x\",Word&\"-\"&Word,\"none\")");
  form.Date("Mean").Formula("AVG(T.A[1..2])*2^3/-4%");
  FORMULA_SET functions;
  for (short index = first; index < functions.GetNumFunctions(); index += step) {
    // The text of the function has to bring its opening parenthesis, since only the closing one is
    // added below. A function of two parameters is called with "1,2", and one with more than four
    // gets just the first four.
    std::string call = functions.GetFunction(index);
    const int count = std::min<int>(functions.GetParameters(index), 4);
    for (int i = 0; i < count; ++i) call += std::to_string(i + 1) + (i + 1 < count ? "," : "");
    const std::string name = "F" + std::to_string(index);
    // This one is called with text, and a memo takes its result, while the others get plain
    // numbers.
    if (call.starts_with("CONCATENATE")) {
      form.Memo(name).Formula("CONCATENATE(Joined,Joined)");
    } else {
      // The constructor steps by 12, a multiple of 3, so index % 3 is the same throughout a form.
      // With first = 3 the functions 3, 15 and 27 all go to date fields, with first = 4 all go to
      // number fields.
      form.Field(index % 3 == 0 ? FieldType::Date : FieldType::Number, name).Formula(call + ')');
    }
  }
}

// Sections that only older forms have: database links with their columns.
void AddOldSections(FormStreams& form) {
  Bytes& contents = form[kContents];
  // Skips a leading record, whose 16-bit length stands behind its first byte, and six bytes more.
  // A length of 20 gives 3 + 20 + 5 + 1 = 29. The new sections go in there without replacing
  // anything.
  const size_t body = 3 + Peek<uint16_t>(contents, 1) + 5 + 1;
  Splice(contents, body, body,
         FromHex("2B 05 81 1300 0200 5400 0200 5000 01 02 03 0100 0200 0300 0400"
                 "04 03 81 0800 0200 4100 0500 0600 FF 03 82 0C00 07000000 08000000 09000000 FF FF FF FF"));
}

// Writes the fields in filling order, each under its name, between the start and the end that the
// values file needs.
Bytes MakeValues(FormBuilder& form) {
  return WrittenBy([&](RECORDARCHIVE& records) {
    WriteValuesStart(records.archive(), "form.vlm");
    for (FFIELD* field : form.model().GetFillOrder()) field->WriteValue(records.archive(), ValueKey::Name);
    WriteValuesEnd(records.archive());
  });
}

Bytes MakeFontStream() {
  return WrittenBy([](RECORDARCHIVE& records) {
    records.WriteGroup(1, [&] {
      records.WriteGroup('a', [&] {
        records.WriteRecord(0x81, [&] {
          // The part of LOGFONTA before the face name, 28 bytes. The face follows with its length
          // in front instead of in the fixed array, so the 5 has to match "Arial".
          records.WriteBytes(Bytes(offsetof(LOGFONTA, lfFaceName)));
          records.Write<uint32_t>(5);
          records.WriteChars("Arial");
        });
        records.WriteValueRecord<uint8_t>(0x82, 1);
        // Filler in place of real font data.
        records.WriteLongRecord(Bytes(40, 'x'));
      });
    });
  });
}

}  // namespace

FormStreams StreamsOf(FormBuilder& form, const std::string& scratch_path) {
  // Each form is saved over the one before, so its streams have to be read before the next call.
  form.Save(scratch_path);
  FormStreams streams;
  ReadStreams(OpenCompoundFile(scratch_path), "", streams);
  return streams;
}

void WriteStreams(const FormStreams& streams, IStorage* root) {
  for (const auto& [path, content] : streams) WriteStream(root, path, content);
}

SeedForms::SeedForms(const std::string& scratch_path) {
  // Every call starts from a new builder, so no seed inherits objects from another.
  const auto make = [&](const auto& add) {
    FormBuilder form;
    add(form);
    return StreamsOf(form, scratch_path);
  };

  // The two large ones take their turn half as often.
  for (const auto add : {AddShapes, AddTexts, AddNumbersAndDates, AddCheckBoxes, AddTable, AddTableWithRowHeaders,
                         AddButtons, AddStylesAndPages}) {
    // Eight functions give sixteen entries. With the two compact forms and the two large ones the
    // list has 20, so an even choice takes a given large form once in 20 times.
    all.insert(all.end(), 2, make(add));
  }
  // The last entry is the second copy of the form with styles and pages. Its twin stays without
  // old sections, and the call has to come before anything else is appended.
  AddOldSections(all.back());
  // The forms are saved inside make, so the mode must stay on for both calls and go off before the
  // next.
  SetCompactMode(true);
  all.push_back(make(AddShapes));
  all.push_back(make(AddTable));
  SetCompactMode(false);
  all.push_back(make(AddEverything));
  all.push_back(make(BuildPurchaseOrder));

  constexpr short kFormulaForms = 12;
  for (short first = 0; first < kFormulaForms; ++first) {
    // Form 0 gets the functions 0, 12, 24 and so on, form 1 gets 1, 13, 25. Together the twelve
    // forms cover each function exactly once.
    with_formulas.push_back(make([&](FormBuilder& form) { AddFormulas(form, first, kFormulaForms); }));
  }

  const std::string colours = "FF000000 00FF0000 0000FF00 ";
  for (const Bytes& dib : {MakeColourfulDib(), MakePaletteDib(4, BI_RGB, colours + "01200000 21000000"),
                           MakePaletteDib(8, BI_RLE8, colours + "0401 0000 0003 000102 00 0002 0100 0001"),
                           MakePaletteDib(4, BI_RLE4, colours + "0412 0000 0004 0120 0001"),
                           MakePaletteDib(16, BI_BITFIELDS, "00F80000 E0070000 1F000000" + std::string(32, '7'))}) {
    with_image.push_back(make([&](FormBuilder& form) { form.Picture(dib); }));
    // A metafile form follows each bitmap form, so the two kinds are equally frequent in the list.
    with_image.push_back(make([](FormBuilder& form) { form.Picture(MakeMetafile(), {}, ImageKind::Metafile); }));
  }

  // Built here and not through make, because the values are taken from the same form after it has
  // been saved.
  FormBuilder filled;
  for (const auto add : {AddTexts, AddNumbersAndDates, AddCheckBoxes}) add(filled);
  with_values = StreamsOf(filled, scratch_path);
  with_values["DataStream"] = MakeValues(filled);

  with_side_streams = make([](FormBuilder& form) {
    form.Number("Count").Default("1").AutoIncrement();
    form.summary().ForEachField([](RecordTag, auto& field) { field = 'x'; });
    form.contact().ForEachField([](RecordTag, auto& field) { field = "Somebody"; });
  });
  // Both streams go straight into the map, without the builder knowing of them.
  with_side_streams[std::string(kEmbeddedFontStream)] = MakeFontStream();
  with_side_streams[std::string(kCounterStream)] = FromHex("07000000");

  in_carried_face = make([](FormBuilder& form) {
    form.Label("Quartz jigs 0123", {720, 720, 7200, 1440}).Font(kCarriedFace, 24);
    form.Text("entry", {720, 2160, 7200, 2880}).Font(kCarriedFace, 12).Default("Vexing wizards");
  });
  carried_font = MakeCarriedFontFile();

  with_ole_item = {make(AddOleItem<CF_METAFILEPICT>), make(AddOleItem<CF_DIB>)};
}
