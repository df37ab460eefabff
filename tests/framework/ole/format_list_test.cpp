#include "framework/ole/format_list.h"

#include <gtest/gtest.h>

#include "support/failing_allocations.h"

namespace {

const FORMATETC kPicture{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
const FORMATETC kText{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};

TEST(FormatListTest, CloneGoesOnFromWhereTheListIs) {
  const ComPtr<IEnumFORMATETC> list = FormatList::Create({kPicture, kText});
  ASSERT_EQ(list->Skip(1), S_OK);
  ComPtr<IEnumFORMATETC> copy;
  ASSERT_EQ(list->Clone(copy.put()), S_OK);

  FORMATETC formats[2]{};
  ULONG fetched = 0;
  EXPECT_EQ(copy->Next(2, formats, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(formats[0].cfFormat, CF_TEXT);
  EXPECT_EQ(list->Next(1, formats, nullptr), S_OK);  // The original has not moved with its copy.
}

// The caller is COM or another program: an exception would end the browser's process instead of failing the call.
TEST(FormatListTest, CloneWithoutMemoryAnswersOutOfMemory) {
  const ComPtr<IEnumFORMATETC> list = FormatList::Create({kPicture, kText});
  IEnumFORMATETC* copy = list.get();
  HRESULT answer = S_OK;
  {
    const FailingAllocations failing;
    answer = list->Clone(&copy);
  }
  EXPECT_EQ(answer, E_OUTOFMEMORY);
  EXPECT_EQ(copy, nullptr);
}

}  // namespace
