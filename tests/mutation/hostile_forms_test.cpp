// Small forms that crash, or ask for time or memory out of all proportion, unless the product sees through them.

#include <gtest/gtest.h>

#include "model/document/filling_order.h"
#include "mutation/damage.h"
#include "mutation/form_use.h"
#include "mutation/heap_watch.h"
#include "mutation/mutation_run.h"
#include "sample/form_builder.h"
#include "support/input.h"

namespace {

std::string Repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

// `items` is the count of OLE items and their bytes.
FormStreams FormOf(const std::string& sections, const std::string& items = "00000000") {
  return {{kContents, FromHex("8A 0A00 5A5153484545542D3031  8B 0200 0000  7A" + sections + "FF" + items + "2A FF")}};
}

FormStreams Built(const Sandbox& sandbox, void (*build)(FormBuilder&)) {
  FormBuilder form;
  build(form);
  return StreamsOf(form, sandbox.folder() / "built.vlm");
}

const std::string kPlace = "01 81 1200 0100 D0020000 D0020000 A0150000 A0150000 FF";
const std::string kItem = "FFFF 0000 0A00 46434F4E5441494E4552";

const std::string kMetafileStart = "0100 0900 0003";

// The metafile follows a header of ten 4-byte fields. The last of them, at offset 36, gets the
// metafile's true size, so the presentation stream agrees with its content however odd that
// content is.
FormStreams ItemShowing(const std::string& metafile) {
  FormStreams form = FormOf("29 17" + kPlace + "81 0200 0100 FF FF", "01000000" + kItem + "01000000 01000000 0100");
  Bytes& stream = form["Embedding 1/\2OlePres000"];
  stream =
      FromHex("FFFFFFFF 03000000 04000000 01000000 FFFFFFFF 00000000 00000000 EC090000 EC090000 00000000" + metafile);
  constexpr size_t kSizeField = 36;
  Poke<uint32_t>(stream, kSizeField, FromHex(metafile).size());
  return form;
}

// The form is made inside the test and not along with the table, since some of them need the
// sandbox's folder.
struct HostileForm {
  const char* name;
  FormStreams (*make)(const Sandbox&);
};

// The lambdas capture nothing, which is what lets them become plain function pointers in a
// constexpr table.
constexpr HostileForm kHostileForms[] = {
    {"ItemWithMorePolygonsThanBytes",
     [](const Sandbox&) {
       return ItemShowing(kMetafileStart + "12000000 0000 06000000 0000  06000000 3805 FF7F FF7F FF7F  03000000 0000");
     }},
    {"ItemWithHalfAHeader", [](const Sandbox&) { return ItemShowing(kMetafileStart); }},
    {"ItemsWithoutNumbers",
     [](const Sandbox&) { return FormOf("", "D0070000" + Repeated(kItem + "00000000 01000000 0100", 2000)); }},
    {"EmptyTable",
     [](const Sandbox&) {
       // 1027 is 10000 with its low byte first, the number of zero bytes that follow.
       return FormOf("29 0F" + kPlace + "81 0A00 6400 6400 0000 0000 0000 FF FF F0 1027" + Repeated("00", 10000));
     }},
    {"HugeLetters",
     [](const Sandbox& sandbox) {
       return Built(sandbox, [](FormBuilder& form) {
         for (int page = 0; page < 4; ++page) {  // Each is drawn at another zoom.
           form.Label("ABCDEFGHKMNOPQRSUVWXYZabdeghkmnopqsuwy0235689@%&#", {0, 0, 1 << 24, 1 << 24})
               .Font("Arial", 3200);
           form.NewPage();
         }
       });
     }},
    {"EllipsesWithTheWidestFrame",
     [](const Sandbox&) {
       return FormOf("29" + Repeated("11" + kPlace + "03 81 0900 01 FFFF 0100 00000000 FF FF", 20) + "FF");
     }},
    {"OneFieldInEveryPlace",
     [](const Sandbox& sandbox) {
       return Built(sandbox, [](FormBuilder& form) {
         FFIELD& field = form.Memo("A").Default(Repeated("a\r", 8000)).field();
         // The default has 16,000 characters, so code that went through it again for each place in
         // the order would read 320 million.
         for (int i = 0; i < 20000; ++i) form.model().GetFillOrder().Append(field);
       });
     }},
    {"SumsOfALongColumn",
     [](const Sandbox& sandbox) {
       return Built(sandbox, [](FormBuilder& form) {
         form.Table("T", {{"A", FieldType::Number}}, 300);
         // Each sum depends on all 300 rows. Working out all three again after every single cell
         // would read 3 * 300 * 300 = 270,000 cells.
         for (int i = 0; i < 3; ++i) form.Number("S" + std::to_string(i)).Formula("SUM(T.A[1..300])");
       });
     }},
};

class HostileForms : public testing::TestWithParam<HostileForm> {};

TEST_P(HostileForms, DoNoHarm) {
  const Sandbox sandbox;
  const FormStreams form = GetParam().make(sandbox);
  Dice dice(0);
  const MutationRun::Milliseconds start = GetProcessorTime();
  // The answer is ignored on purpose: refusing the form is as good as opening it, as long as the
  // program survives and stays within the limits below.
  UseForm(sandbox, form, dice);
  if (IsEmulated()) return;
  EXPECT_LT((GetProcessorTime() - start).count(), 2000);
  // This peak counts from the start of the process, so tests that ran earlier in it have a part in
  // it.
  EXPECT_LT(GetProcessPeak(), kMemoryLimit);
}

// The row's name becomes part of the test's name, so it has to be unique and without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(, HostileForms, testing::ValuesIn(kHostileForms),
                         [](const auto& row) { return row.param.name; });

}  // namespace
