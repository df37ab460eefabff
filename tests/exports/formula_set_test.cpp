/*
 * Checks a formula set through its exported methods, with a callback standing in for the form that
 * owns the fields. Formulas are added under an ID, calculated, and handed back to the callback as
 * results; a copy must do all this after its source is gone. The second test pins down the
 * numbering of the functions.
 */
#include "formula/formula_set.h"

#include <gtest/gtest.h>

#include <memory>

#include "formula/formula_value.h"

namespace {

// An owner with a single field, which is never up to date.
uint16_t CALLBACK KeepResult(void* owner, uint16_t request, uintptr_t, uintptr_t value) {
  if (FormulaRequest{request} == FormulaRequest::SetFieldValue) {
    *static_cast<double*>(owner) = reinterpret_cast<const FORMULA_VALUE*>(value)->number;
  }
  return FormulaRequest{request} == FormulaRequest::FieldExists;
}

TEST(ExportedFormulaSetTest, CompilesCalculatesAndIsCopied) {
  double result = 0;
  char text[kFormulaTextSize];
  auto first = std::make_unique<FORMULA_SET>(&result, KeepResult);
  ASSERT_EQ(first->AddFormula(1, "sum(1, 2) * 4", text), 1);
  // A refused formula leaves the one already stored under its ID, as the result of 12 shows.
  EXPECT_EQ(first->AddFormula(1, "1 +* 2", text), 0);
  EXPECT_STREQ(text, "Calculation is invalid");

  FORMULA_SET copy;
  EXPECT_EQ(copy.Load(), 0);
  copy = *first;
  first.reset();
  copy.Calculate(0);
  EXPECT_EQ(result, 12);
  ASSERT_EQ(copy.GetFormulaString(1, text), 1);
  EXPECT_STREQ(text, "SUM(1,2)*4");
  // A null formula removes the ID and counts as success.
  EXPECT_EQ(copy.AddFormula(1, nullptr, text), 1);
  EXPECT_EQ(copy.IsIDInSet(1), 0);
}

TEST(ExportedFormulaSetTest, DescribesItsFunctions) {
  FORMULA_SET set;
  EXPECT_EQ(set.GetNumFunctions(), 50);
  EXPECT_EQ(set.GetIndex("sum(1)"), 5);
  EXPECT_EQ(set.GetIndex("ABS("), 16);
  EXPECT_EQ(set.GetIndex("("), 0);
  // The bracket is part of a function's name, so a bare SUM is not found.
  EXPECT_EQ(set.GetIndex("SUM"), -1);
  EXPECT_EQ(set.GetParameters(5), 10000);
  EXPECT_STREQ(set.GetFunction(50), "CONCATENATE(");
  EXPECT_STREQ(set.GetFunction(51), "");
  EXPECT_EQ(set.GetParameters(-1), 0);
}

}  // namespace
