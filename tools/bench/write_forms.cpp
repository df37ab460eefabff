// Writes the benchmark's forms into the current folder.

#include "bench/bench_forms.h"
#include "bench/chain.h"
#include "sample/form_builder.h"

namespace {

void WritePages(const char* path, int pages) {
  FormBuilder form;
  for (int index = 0; index < pages * kFieldsPerPage; ++index) {
    if (index > 0 && index % kFieldsPerPage == 0) form.NewPage();
    const Entry entry = MakeEntry(index);
    form.Label(entry.label, entry.label_rect).Font(kTypeface, kPoints).NoFill().NoFrame();
    form.Text("Answer" + std::to_string(index), entry.field_rect)
        .Font(kTypeface, kPoints)
        .Fill(kFieldFill)
        .Frame(kFieldFrame)
        .Default(entry.value);
  }
  form.Save(path);
}

// One paragraph of some 4,000 characters that fills the memo's 40 lines.
void WriteMemo() {
  std::string text;
  while (text.size() < 4000) text += "Every word of this memo is measured and wrapped. ";
  FormBuilder form;
  form.Memo("Memo", {720, 720, 11520, 9800}).Frame(kFieldFrame).Default(text);
  form.Save(kFullMemo);
}

void WriteChain(const char* path, int length) {
  FormBuilder form;
  BuildChain(form, length, false);
  form.Save(path);
}

}  // namespace

int main() {
  WritePages(kEmptyForm, 0);
  WritePages(kTenPages, 10);
  WritePages(kHundredPages, 100);
  WriteMemo();
  WriteChain(kShortChain, 100);
  WriteChain(kLongChain, 1000);
}
