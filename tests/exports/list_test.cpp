/*
 * Checks a doubly linked list that owns its elements, reading it in both directions and noting the
 * order in which elements are deleted.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/base/intrusive_list.h"

namespace {

struct Letter : QLELEMENT {
  Letter(char name, std::string& graveyard) : name(name), graveyard(graveyard) {}
  ~Letter() override { graveyard += name; }

  char name;
  std::string& graveyard;
};

std::string Spell(QLLIST& list) {
  std::string forwards, backwards;
  for (QLELEMENT* at = list.First(); at; at = at->next) forwards += static_cast<Letter*>(at)->name;
  // Inserting at the front turns the backward walk round, so both strings agree when the links do.
  for (QLELEMENT* at = list.Last(); at; at = at->prev) backwards.insert(0, 1, static_cast<Letter*>(at)->name);
  EXPECT_EQ(forwards, backwards);
  EXPECT_EQ(list.Count(), static_cast<short>(forwards.size()));
  return forwards;
}

TEST(ExportedList, LinksUnlinksAndOwnsItsElements) {
  std::string deleted;
  {
    QLLIST list;
    auto* c = new Letter('c', deleted);
    list.Append(c);
    list.Prepend(new Letter('a', deleted));
    // Insert places an element before the given one, or last when that is null.
    list.Insert(new Letter('b', deleted), c);
    list.Insert(new Letter('d', deleted), nullptr);
    list.Append(nullptr);
    list.Remove(nullptr);
    EXPECT_EQ(Spell(list), "abcd");
    EXPECT_EQ(list.Search(c), 1);

    list.Remove(c);
    EXPECT_EQ(Spell(list), "abd");
    EXPECT_EQ(list.Search(c), 0);
    // A removed element keeps its old link, here to 'd', and belongs to the caller, who must
    // delete it.
    EXPECT_EQ(c->next, list.Last());
    delete c;
  }
  EXPECT_EQ(deleted, "cabd");
}

TEST(ExportedList, StaysLinkedBeyondWhatItsCountCanSay) {
  QLLIST list;
  // Count answers a short, which ends at 32767, so the elements are counted by walking.
  for (int i = 0; i < 70000; ++i) list.Append(new QLELEMENT);
  int linked = 0;
  for (QLELEMENT* at = list.First(); at; at = at->next) ++linked;
  EXPECT_EQ(linked, 70000);
}

}  // namespace
