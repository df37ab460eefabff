/*
 * Builds small forms with FormBuilder and checks how the form model finds fields, takes over
 * stored ones and turns cell ranges into text and back. The builder's handles supply the IDs that
 * the lookups are asked for. The last test drives the filling order itself, whose name search
 * remembers where it last matched.
 */
#include "model/document/form_model.h"

#include <gmock/gmock.h>

#include "model/document/filling_order.h"
#include "model/objects/core/object_list.h"
#include "resources/document_ids.h"
#include "sample/form_builder.h"

namespace {

TEST(FormModel, FindsByIdOnlyThroughAFillingOrder) {
  FormBuilder form;
  FORMMODEL& model = form.model();
  // Added as a bare object with an ID set by hand, the field is in the model's lists but has no
  // place in the filling order.
  static_cast<FFIELD&>(form.Object(ObjectType::Field).Name("Outside").object()).SetFieldId(50);
  EXPECT_EQ(model.FindFieldById(0xFFFE), nullptr);

  const FieldHandle inside = form.Text("Inside");
  EXPECT_EQ(model.FindFieldById(inside.id()), &inside.field());
  EXPECT_EQ(model.FindFieldById(0xFFFE), model.FindFieldByNameId(IDS_FIELD_FAX_NAME));
  EXPECT_EQ(model.FindFieldById(50), nullptr);
  EXPECT_EQ(model.FindFieldInLists(50)->GetName(), "Outside");
  EXPECT_EQ(model.FindFieldIdByName("Fax: Recipient Name"), std::nullopt);
}

TEST(FormModel, MergedFieldsReplaceThoseOfTheSameNameOrId) {
  FormBuilder form;
  FOBJLIST stored;
  stored.Append(stored.CreateObject(ObjectType::Box));
  // This field bears the fax name and the ID 0xFFFB, so it displaces by name and by ID. The model
  // takes over the object itself, which keeps its address, and leaves the box behind.
  const FORMOBJ& field = stored.Append(FFIELD::CreateNamed(IDS_FIELD_FAX_NAME, 0xFFFB));
  form.model().MergeFieldList(stored);

  EXPECT_EQ(stored.GetCount(), 1);
  EXPECT_EQ(form.model().GetSpecialFields().GetCount(), 3);
  EXPECT_EQ(form.model().FindFieldByNameId(IDS_FIELD_FAX_NAME), &field);
  EXPECT_EQ(form.model().FindFieldByNameId(IDS_FIELD_MAIL_ADDRESS), nullptr);
}

TEST(FormModel, KnowsCellRanges) {
  FormBuilder form;
  const TableHandle table = form.Table("T", {{"A"}, {"B"}}, 12);
  const FORMMODEL& model = form.model();
  const auto id = [&](const char* column, int row) { return table.Cell(column, row).id(); };
  const CellRange range = PackCellRange(id("A", 2), id("A", 10));

  EXPECT_EQ(model.ParseCellRange("T.A[02..010]"), range);
  // Refused in turn are row 0, text after the bracket, no last row, a single dot, row 13 of 12, no
  // closing bracket and no range.
  for (const char* text : {"T.A[0..5]", "T.A[1..5]x", "T.A[1..]", "T.A[1.5]", "T.A[1..13]", "T.A[1..5", "T.A"}) {
    EXPECT_EQ(model.ParseCellRange(text), std::nullopt) << text;
  }
  EXPECT_EQ(model.GetCellRangeText(range), "T.A[2..10]");
  EXPECT_TRUE(model.IsValidCellRange(range));
  EXPECT_FALSE(model.IsValidCellRange(PackCellRange(id("A", 1), id("B", 2))));
  EXPECT_FALSE(model.IsValidCellRange(PackCellRange(id("A", 2), id("A", 2))));
  EXPECT_EQ(model.GetCellRangeNext(range, id("A", 9)), id("A", 10));
  EXPECT_EQ(model.GetCellRangeNext(range, id("A", 10)), 0);

  // Row 11 lies just outside 2..10 and must not matter.
  model.SetFieldUpToDate(id("A", 11), false);
  EXPECT_TRUE(model.IsCellRangeUpToDate(range));
  model.SetFieldUpToDate(id("A", 10), false);
  EXPECT_FALSE(model.IsCellRangeUpToDate(range));
}

TEST(FormModel, WithholdsANameThatWouldOverrunTheFormulaEnginesBuffer) {
  FormBuilder form;
  EXPECT_TRUE(form.model().GetFieldName(form.Text(std::string(199, 'a')).id()));
  EXPECT_FALSE(form.model().GetFieldName(form.Text(std::string(200, 'a')).id()));
  const TableHandle table = form.Table(std::string(194, 'T'), {{"A"}}, 2);
  // 194 letters and the eight characters of ".A[1..2]" make 202, while a name of 200 is already
  // withheld.
  EXPECT_FALSE(form.model().GetCellRangeText(PackCellRange(table.Cell("A", 1).id(), table.Cell("A", 2).id())));
}

TEST(FillingOrder, SearchesByNameFromTheLastMatchRoundToIt) {
  FormBuilder form;
  const FFIELD* first = &form.Text("Twin").field();
  const FFIELD* single = &form.Text("Single").field();
  const FFIELD* second = &form.Text("Twin").field();
  const FFIELD* cell = &form.Table("T", {{"A"}}, 1).Cell("A", 1).field();
  FILLORDER& order = form.model().GetFillOrder();

  // The order is Twin, Single, Twin, cell, at 0 to 3. A search starts behind the last match: Twin
  // gives 0, then 2, then wraps to 0; Single gives 1, and 1 again after a whole round.
  for (const FFIELD* expected : {first, second, first, single, single, cell}) {
    EXPECT_EQ(order.FindByName(expected->GetName(), true), expected);
  }
  EXPECT_EQ(order.FindByName("twin", true), nullptr);
  EXPECT_EQ(order.IndexOf(second), 2);
  EXPECT_EQ(order.IndexOf(form.model().FindSpecialFieldById(0xFFFE)), FILLORDER::kNotFound);
}

}  // namespace
