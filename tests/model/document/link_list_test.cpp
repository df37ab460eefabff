/*
 * Reads database links from hex sections and checks which values hold when a section leaves
 * something out. A link that stores little takes the rest from the link before it, except for the
 * columns. The last test writes its own group, to show that an overlong text does not upset the
 * one after it.
 */
#include "model/document/file/link_list.h"

#include <gmock/gmock.h>

#include "support/files.h"
#include "support/record_bytes.h"

namespace {

TEST(DatabaseLinks, AnEmptySectionLeavesTheBuiltInLink) {
  DBLINKLIST list;
  ReadFrom(FromHex("2B FF"), [&](RECORDARCHIVE& records) { list.Read(records); });
  ASSERT_EQ(list.links().size(), 1u);
  EXPECT_EQ(list.FindStartLink()->title, "No database access");
}

TEST(DatabaseLinks, ALinkStartsFromThePreviousOneButWithoutItsColumns) {
  DBLINKLIST list;
  const Bytes section = FromHex(
      "2B"
      "05  07 81 0100 00 FF  FF"                                      // Nothing that we know.
      "05  81 0000 0200 5400 0200 5000 01 02 03 0100 0200 0300 0400"  // Title "T", path "P".
      "    04  03 81 0000 0200 4100 0500 0600 FF  03 82 0000 07000000 08000000 09000000 FF  FF  FF"
      "05  82 0100 09  FF"
      "FF");
  ReadFrom(section, [&](RECORDARCHIVE& records) { list.Read(records); });

  const std::vector<DBLINK>& links = list.links();
  ASSERT_EQ(links.size(), 3u);
  EXPECT_THAT(links[0].database_path, testing::EndsWith("\\*.mdb"));
  EXPECT_EQ(list.FindStartLink(), &links[1]);
  ASSERT_EQ(links[1].columns.size(), 2u);
  // The second column stores no name and takes A from the first, while the 7 is its own.
  EXPECT_EQ(links[1].columns[1].column_name, "A");
  EXPECT_EQ(links[1].columns[1].binding, 7);
  EXPECT_EQ(links[2].title, "T");
  // The third link stores a single 9; its title and the options 2 and 3 come from the second.
  EXPECT_THAT(links[2].options, testing::ElementsAre(2, 3, 9));
  EXPECT_TRUE(links[2].columns.empty());
}

TEST(DatabaseLinks, ALongTextKeepsWhatFitsAndIsReadThrough) {
  DBLINKNAME name;
  const Bytes group = WrittenBy([](RECORDARCHIVE& records) {
    records.WriteTag(1);
    records.WriteRecord(0x81, [&] {
      for (const std::string& text : {std::string(300, 'n'), std::string("next")}) {
        records.Write<uint16_t>(text.size());
        records.WriteChars(text);
      }
    });
    records.WriteTag(kEndOfGroup);
  });
  ReadFrom(group, [&](RECORDARCHIVE& records) { name.Read(records); });
  // Of the 300 letters 32 are kept, but the other 268 must still be read past, or the next text's
  // length would be taken from among them.
  EXPECT_EQ(name.name, std::string(32, 'n'));
  EXPECT_EQ(name.text, "next");
}

}  // namespace
