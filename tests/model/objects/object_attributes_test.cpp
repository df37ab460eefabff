/*
 * Checks what objects keep and what they refuse when their look, name or text is set, by calling
 * setters and reading the result back rather than by drawing. Objects come from the fixtures,
 * alone or as members of a group, and each test builds its own. Style following, copying, name
 * checking and the codes embedded in text are covered in turn.
 */
#include "model/objects/buttons/encrypt_button.h"
#include "model/objects/core/substitutions.h"
#include "model/objects/field/field.h"
#include "model/objects/group.h"
#include "model/objects/object_fixtures.h"
#include "model/objects/shapes/box.h"
#include "model/objects/shapes/ellipse.h"
#include "model/objects/text_object.h"
#include "resources/objects_ids.h"

namespace {

TEST(StyleSourceTest, ObjectFollowsItsSourceUntilAnAttributeIsSetAndThenKeepsTheLook) {
  const auto style = MakeObject<FBOX>();
  const auto box = MakeObject<FBOX>();
  box->SetStyleSource(style.get());
  style->SetShade(SolidFill(kRed));
  EXPECT_EQ(box->GetShade(), SolidFill(kRed));

  // Setting any one attribute ends the link, and the red shade seen through it stays behind as the
  // box's own. The blue given to the style afterwards must therefore not arrive.
  box->SetBorder(FrameOfWidth(60));
  style->SetShade(SolidFill(kBlue));
  EXPECT_EQ(box->GetStyleSource(), nullptr);
  EXPECT_EQ(box->GetShade(), SolidFill(kRed));
  // The new width went to the box alone; writing it through to the shared source would change
  // every object that follows the style.
  EXPECT_EQ(style->GetBorder()->GetWidth(), 20);
}

TEST(ObjectAttributesTest, EllipseFrameIsAlwaysSolidAndOnlyABoxTakesRoundCorners) {
  BORDER frame;
  frame.SetStyle(LineStyle::Dashed);
  frame.SetRounded(true);
  const auto box = MakeObject<FBOX>();
  const auto ellipse = MakeObject<FELLIPSE>();
  box->SetBorder(frame);
  ellipse->SetBorder(frame);

  EXPECT_TRUE(box->GetBorder()->HasRoundCorners() && !box->GetBorder()->IsSolid());
  EXPECT_TRUE(!ellipse->GetBorder()->HasRoundCorners() && ellipse->GetBorder()->IsSolid());
}

TEST(ObjectCloneTest, CopiesLookAndPlaceButNotPageSelectionOrIdentity) {
  FGROUP group;
  auto& button = AddObject<FEncryptButton>(group.members(), {100, 100, 900, 400});
  button.SetShade(SolidFill(kRed));
  button.SetRecordId(7);
  button.SetEncrypted(true);
  button.SetState(SelectionState::Selected);
  AddObject<FTEXTOBJ>(group.members(), {1000, 1000, 3000, 1200}).SetAngle(900);
  // The button was added on page 1, so the 3 found in its copy below shows that a group passes its
  // page on to its members. The copied group itself starts at page 0.
  group.SetPage(3);

  const auto copy = group.Clone();
  const FOBJLIST& members = static_cast<FGROUP&>(*copy).members();
  const auto& copied_button = dynamic_cast<const FEncryptButton&>(*members.GetHead());
  EXPECT_EQ(copy->GetPage(), 0);
  EXPECT_EQ(copy->GetSelected(), nullptr);
  EXPECT_EQ(copy->GetBounds(), group.GetBounds()) << "the text is still turned";
  EXPECT_EQ(copied_button.GetPage(), 3);
  EXPECT_EQ(copied_button.GetShade(), SolidFill(kRed));
  EXPECT_EQ(copied_button.GetCaption(), "Decrypt");
  EXPECT_EQ(copied_button.GetRecordId(), FEncryptButton::kNoRecord);
}

TEST(ObjectNamesTest, ChecksCharactersAndRefusesNumberedNames) {
  const FFIELD field;
  // Six digits, or a letter after the digits, make an ordinary name. The prefix is matched
  // whatever its case, and is refused even with no number after it.
  const std::pair<const char*, UINT> cases[] = {
      {"abc_1", 0},
      {"abc ", 0},
      {"Field_123456", 0},
      {"Field_1a", 0},
      {"", IDS_NAME_MISSING},
      {"  ", IDS_NAME_MALFORMED},
      {"1abc", IDS_NAME_MALFORMED},
      {"a b", IDS_NAME_MALFORMED},
      {"fIELD_3", IDS_NAME_OF_DEFAULT_TYPE},
      {"Field_", IDS_NAME_OF_DEFAULT_TYPE},
  };
  for (const auto& [name, message] : cases) EXPECT_EQ(field.CheckName(name), message) << name;

  EXPECT_EQ(field.GetNameNumber(field.MakeNumberedName(12)), 12);
  EXPECT_EQ(FTABLE().MakeNumberedName(7), "T7");
  EXPECT_TRUE(FBOX().IsDefaultStyleName("123"));
  EXPECT_FALSE(FGROUP().IsDefaultStyleName("123"));
}

TEST(TextObjectTest, SettingAFormatRemovesOnlyTheCodesThatItOverrides) {
  const std::string bold = "\033B\001\002\033";
  const std::string size = "\033P\002\033\033";  // Its low digit is itself an escape.
  const std::string red = "\033r\001\002\033";
  FTEXTOBJ text;
  // The bold code stands twice and the text ends in the middle of another, so removal must cope
  // with repeated and unfinished codes.
  text.SetText(bold + bold + "a" + size + red + "b\033B\001");

  // Starting from all mixed, only the two attributes assigned next override anything, which is why
  // the size code has to survive.
  CHARFORMAT format = CHARFORMAT::AllMixed();
  format.bold = CHARFORMAT::kOn;
  format.colour = kBlue;
  text.SetCharFormat(format);
  EXPECT_THAT(text.GetText(), testing::StartsWith("a" + size + "b"));
  EXPECT_EQ(text.GetCharFormat(), (CHARFORMAT{.bold = CHARFORMAT::kOn, .colour = kBlue}));
}

TEST(TextObjectTest, FirstKeyThatBeginsTheTextReplacesIt) {
  FGROUP group;
  auto& matching = AddObject<FTEXTOBJ>(group.members());
  auto& other = AddObject<FTEXTOBJ>(group.members());
  matching.SetText("mrs smith");
  other.SetText("M");

  // "Mr" begins "mrs smith" when case is ignored, so the longer "Mrs" after it is not reached. "M"
  // is shorter than both keys and stays.
  group.SetValueFromList({.texts = {{"Mr", "Mis\r\nter"}, {"Mrs", "Missus"}}, .pictures = {}});
  EXPECT_EQ(matching.GetText(), "Mis\nter");
  EXPECT_EQ(other.GetText(), "M");
}

TEST(TextObjectTest, TextThatWouldOverflowItsCountIsRefused) {
  OBJTEXT text;
  EXPECT_TRUE(text.Append(std::string(OBJTEXT::kMaxLength - 1, 'a')));
  // Two characters would pass the limit by one. The refusal must leave the text untouched, or the
  // single "b" would no longer fit.
  EXPECT_FALSE(text.Append("bc"));
  EXPECT_TRUE(text.Append("b"));
  EXPECT_EQ(text.str().size(), OBJTEXT::kMaxLength);
}

}  // namespace
