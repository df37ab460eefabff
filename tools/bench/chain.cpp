#include "bench/chain.h"

#include "bench/bench_forms.h"
#include "sample/form_builder.h"

namespace {

std::string LinkName(int link) { return "Link" + std::to_string(link); }

}  // namespace

uint16_t BuildChain(FormBuilder& form, int length, bool reversed) {
  const uint16_t source = form.Number(LinkName(0), MakeEntry(0).field_rect).Default("1").id();
  form.Number("Other", MakeEntry(1).field_rect);

  // The links are on pages of their own, so that chains of any length leave the same to be painted.
  std::vector<FieldHandle> links;
  for (int index = 0; index < length; ++index) {
    if (index % kFieldsPerPage == 0) form.NewPage();
    links.push_back(form.Number(LinkName(index + 1), MakeEntry(index).field_rect).Locked());
  }
  for (int step = 0; step < length; ++step) {
    const int index = reversed ? length - 1 - step : step;
    links[index].Formula(LinkName(index) + "+1");
  }
  return source;
}
