/*
 * Checks how a list of form objects, some of them groups with lists of their own, is walked,
 * searched, thinned out, reordered by page and asked for the object under a click. ObjectTreeTest
 * builds one nested tree and spells a walk as a string of one-letter names, so a wrong order or a
 * lost object shows up as a changed string. The other tests build small lists or groups and
 * compare order, addresses or bounds.
 */
#include "model/objects/buttons/action_button.h"
#include "model/objects/field/field.h"
#include "model/objects/group.h"
#include "model/objects/object_fixtures.h"
#include "model/objects/shapes/box.h"
#include "model/objects/text_object.h"

namespace {

std::string NamesInTree(const FOBJLIST& list) {
  std::string names;
  for (const FORMOBJ& object : list.Tree()) names += object.GetName();
  return names;
}

// A, G(B, H(C)), E(), D
class ObjectTreeTest : public testing::Test {
 protected:
  ObjectTreeTest() {
    AddObject<FBOX>(list_, {}, "A");
    group_ = &AddObject<FGROUP>(list_, {}, "G");
    AddObject<FBOX>(group_->members(), {}, "B");
    AddObject<FFIELD>(AddObject<FGROUP>(group_->members(), {}, "H").members(), {}, "C");
    AddObject<FGROUP>(list_, {}, "E");
    AddObject<FFIELD>(list_, {}, "D");
  }

  FOBJLIST list_;
  FGROUP* group_;
};

TEST_F(ObjectTreeTest, WalkEntersGroupsAndPassesEmptyOnes) {
  EXPECT_EQ(NamesInTree(list_), "AGBHCED");
  EXPECT_EQ(NamesInTree(group_->members()), "BHC") << "a walk stays inside the list that it began in";
}

TEST_F(ObjectTreeTest, FindsByTypeAndExactName) {
  const FORMOBJ* field = list_.FindObject(ObjectType::Field, "C");
  ASSERT_TRUE(field);
  EXPECT_TRUE(group_->Contains(*field));
  EXPECT_FALSE(group_->Contains(*list_.GetTail()));
  EXPECT_FALSE(list_.FindObject(ObjectType::Field, "c"));
  EXPECT_FALSE(list_.FindObject(ObjectType::Box, "C"));
}

// The first call removes C and D and leaves H standing empty. The deep call counts just the boxes
// A and B, while G, H and E disappear with them uncounted.
TEST_F(ObjectTreeTest, OnlyTheDeepDeletionTakesEmptiedGroupsAlong) {
  EXPECT_EQ(list_.DeleteObjectsOfType(ObjectType::Field), 2);
  EXPECT_EQ(NamesInTree(list_), "AGBHE");
  EXPECT_EQ(list_.DeleteObjectsOfTypeDeep(ObjectType::Box), 2);
  EXPECT_EQ(list_.GetCount(), 0);
}

TEST(ObjectListTest, MovingToAPagePutsTheObjectOnTopOfIt) {
  FOBJLIST list;
  FORMOBJ& a = AddObject<FBOX>(list, {}, "a", 1);
  FORMOBJ& b = AddObject<FBOX>(list, {}, "b", 2);
  AddObject<FBOX>(list, {}, "c", 2);
  AddObject<FBOX>(list, {}, "d", 3);

  // b is on page 2 already and keeps its place below c. Next, a leaves page 1 and lands after c,
  // the last object of page 2, but before d.
  list.MoveToPage(b, 2);
  EXPECT_EQ(NamesInTree(list), "abcd");
  list.MoveToPage(a, 2);
  EXPECT_EQ(NamesInTree(list), "bcad");
  list.MoveToPage(b, 9);
  list.MoveToPage(MakeObject<FBOX>({}, "e"), 1);
  EXPECT_EQ(NamesInTree(list), "ecadb");
  EXPECT_EQ(list.GetTail()->GetPrev()->GetName(), "d");
}

TEST(ObjectListTest, AClickGoesToTheTopmostVisibleFieldOrButtonOfItsPage) {
  const CRect rect(1500, 1500, 3000, 3000);
  const ObjectCanvas canvas;
  FOBJLIST list;
  FFIELD& lower = AddObject<FFIELD>(list, rect);
  FFIELD& upper = AddObject<FFIELD>(AddObject<FGROUP>(list).members(), rect);
  AddObject<FBOX>(list, rect);
  AddObject<FTEXTOBJ>(list, rect);
  FActionButton& button = AddObject<FActionButton>(list, rect, "", 2);
  // At 15 units to the pixel the rect covers pixels 100 to 200, so {150, 150} is its centre. The
  // box and the text object lie above both fields there, yet must not take the click.
  const auto click = [&](int page, bool fields_only = false) {
    return list.ObjectAtPoint(canvas.context, page, {150, 150}, fields_only);
  };

  EXPECT_EQ(click(1), &upper);
  upper.SetHidden(true);
  EXPECT_EQ(click(1), &lower);
  EXPECT_EQ(click(2), &button);
  EXPECT_EQ(click(2, true), nullptr);
  EXPECT_EQ(click(3), nullptr);
}

TEST(GroupTest, IsAsLargeAsItsMembersAndMovesWithoutResizing) {
  FGROUP group;
  FBOX& first = AddObject<FBOX>(group.members(), {100, 100, 200, 200});
  AddObject<FBOX>(AddObject<FGROUP>(group.members()).members(), {400, 50, 500, 150});
  EXPECT_EQ(group.GetBounds(), CRect(100, 50, 500, 200));

  // Just the top left corner counts: it shifts by (1000, 1000), the members follow, and the far
  // corner at 9000 is ignored.
  group.MoveTo({1100, 1050, 9000, 9000});
  EXPECT_EQ(first.GetBounds(), CRect(1100, 1100, 1200, 1200));
  EXPECT_EQ(group.GetBounds(), CRect(1100, 1050, 1500, 1200));
}

TEST(GroupTest, AnswersForItsMembers) {
  FGROUP group;
  AddObject<FTEXTOBJ>(group.members()).SetAngle(900);
  EXPECT_EQ(group.GetTextRotation(), 900);
  EXPECT_FALSE(group.GetBorder());

  AddObject<FTEXTOBJ>(group.members());
  EXPECT_EQ(group.GetTextRotation(), FGROUP::kMixedAngle);

  // A box has no text angle to give, so the answer turns from kMixedAngle to nullopt.
  AddObject<FBOX>(group.members()).SetBorder(FrameOfWidth(40));
  AddObject<FBOX>(group.members()).SetBorder(FrameOfWidth(60));
  EXPECT_EQ(group.GetTextRotation(), std::nullopt);
  EXPECT_EQ(group.GetBorder()->GetWidth(), 60);
}

}  // namespace
