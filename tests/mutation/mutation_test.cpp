#include <gtest/gtest.h>

#include "mutation/mutation_run.h"
#include "support/input.h"

namespace {

// scripts/mutate tries as many more as there is time for.
TEST(Mutation, DamagedInputsDoNoHarm) {
  MutationRun run;
  for (const InputKind& kind : GetInputKinds()) EXPECT_TRUE(run.AcceptsUndamaged(kind, 0)) << kind.name;

  const uint32_t count = IsEmulated() ? 100 : 400;
  for (uint32_t number = 0; number < count; ++number) run.Try(number);

  // Damage that the loader always refuses would try nothing else.
  const MutationRun::Tally& forms = run.tallies().at("form");
  EXPECT_GT(forms.accepted, forms.inputs / 2);
}

}  // namespace
