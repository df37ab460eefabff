/*
 * Checks which compound files IsWholeCompoundFile accepts, and that the bytes taken from a
 * MemoryCompoundFile hold nothing of deleted or shortened streams. The first tests share a fixture
 * whose sound file is copied, then rearranged, damaged or cut before it is judged. The last one
 * makes leftovers through the system's own storage calls, looks for them in the raw bytes, then
 * writes those bytes to disk and opens them again, so that clearing too much would show as well as
 * clearing too little.
 */
#include "framework/io/compound_file_layout.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "framework/base/exception.h"
#include "framework/io/compound_file.h"
#include "support/compound_file_bytes.h"
#include "support/files.h"

namespace {

constexpr size_t kFatSectorsAt = 0x2C;
constexpr size_t kFirstMiniFatSectorAt = 0x3C;
constexpr uint32_t kMiniFatEntrySize = 4;

bool IsWhole(const Bytes& bytes) {
  CMemFile file(bytes);
  return IsWholeCompoundFile(file);
}

class CompoundFileCheck : public testing::Test {
 protected:
  CompoundFileCheck() {
    const MemoryCompoundFile file;
    WriteWholeStream(file.storage(), "Large", Bytes(10000, 'L'));
    WriteWholeStream(file.storage(), "Other", Bytes(5000, 'O'));
    WriteWholeStream(file.storage(), "Small", Bytes(300, 'S'));
    WriteWholeStream(CreateStorage(file.storage(), "Inner"), "Deep", Bytes(100, 'D'));
    sound_ = file.GetBytes();
  }

  Bytes sound_;
};

TEST_F(CompoundFileCheck, PassesWholeFilesInAnyLayout) {
  EXPECT_TRUE(IsWhole(sound_));
  CompoundFileBytes tables_last(sound_);
  tables_last.PutTablesLast();
  EXPECT_TRUE(IsWhole(tables_last.bytes));

  // Reading such a stream gives what its chain holds.
  CompoundFileBytes claiming(sound_);
  // Other still has the chain for its 5000 bytes, while its entry now claims 1048576. A size
  // larger than the chain is accepted, unlike a chain that is itself broken.
  claiming.Set(claiming.EntryNamed(L"Other") + CompoundFileBytes::kSizeAt, 1 << 20);
  EXPECT_TRUE(IsWhole(claiming.bytes));
}

TEST_F(CompoundFileCheck, RefusesWhatTheSystemWouldReadWrongOrForEver) {
  using File = CompoundFileBytes;
  const std::pair<const char*, std::function<void(File&)>> kDamage[] = {
      {"a chain that goes round",
       [](File& file) {
         const std::vector<uint32_t> chain = file.ChainOf(file.EntryNamed(L"Large"));
         file.Set(file.FatEntryAt(chain.back()), chain.front());
       }},
      {"a chain in the mini stream that goes round",
       [](File& file) {
         const size_t mini_fat = File::SectorAt(file.Get(kFirstMiniFatSectorAt));
         const uint32_t first = file.Get(file.EntryNamed(L"Small") + File::kStartSectorAt);
         // The first mini sector's entry names itself, the shortest possible loop. These entries
         // are 4 bytes each and are counted in mini sectors, not in sectors of the file.
         file.Set(mini_fat + first * kMiniFatEntrySize, first);
       }},
      {"two streams in one sector",
       [](File& file) {
         // Both chains are sound when followed alone; the fault shows when the check keeps track
         // of which sectors are already taken.
         file.Set(file.EntryNamed(L"Other") + File::kStartSectorAt, file.ChainOf(file.EntryNamed(L"Large")).front());
       }},
      {"a stream's sector beyond the file's end",
       [](File& file) {
         const auto beyond = static_cast<uint32_t>(file.bytes.size() / File::kSectorSize);
         const std::vector<uint32_t> chain = file.ChainOf(file.EntryNamed(L"Large"));
         file.Set(file.FatEntryAt(chain.end()[-2]), beyond);
         file.Set(file.FatEntryAt(beyond), File::kEndOfChain);
       }},
      {"a stream that starts beyond the table",
       [](File& file) { file.Set(file.EntryNamed(L"Large") + File::kStartSectorAt, 0x00FFFFFF); }},
      {"an entry beyond the directory",
       [](File& file) { file.Set(file.EntryNamed(L"Small") + File::kRightSiblingAt, 1000); }},
      {"a storage that holds itself",
       [](File& file) {
         file.Set(file.EntryNamed(L"Inner") + File::kChildAt,
                  file.Get(file.EntryAt(File::kRootEntry) + File::kChildAt));
       }},
      {"more table than file", [](File& file) { file.Set(kFatSectorsAt, 1000); }},
      {"the header alone", [](File& file) { file.bytes.resize(File::kSectorSize); }},
      {"no compound file", [](File& file) { file.bytes = FromHex("3C 68 74 6D 6C 3E"); }},
  };
  for (const auto& [what, damage] : kDamage) {
    CompoundFileBytes file(sound_);
    damage(file);
    EXPECT_FALSE(IsWhole(file.bytes)) << what;
  }
}

TEST_F(CompoundFileCheck, RefusesEveryCutOfTheFile) {
  CompoundFileBytes file(sound_);
  file.PutTablesLast();
  // The steps go from an empty file up to just short of the full length, which is left out because
  // it is whole.
  for (size_t kept = 0; kept < file.bytes.size(); kept += 4) EXPECT_FALSE(IsWhole(file.CutTo(kept))) << kept;
}

// The system's storage leaves behind the sectors of a stream that is gone and its entry, and the end of a stream that
// was made shorter, in sectors and in the mini stream.
TEST(ClearedCompoundFile, KeepsOnlyWhatItsStreamsAndEntriesUse) {
  const MemoryCompoundFile file;
  const ComPtr<IStorage> inner = CreateStorage(file.storage(), "Inner");
  WriteWholeStream(file.storage(), "Gone", Bytes(9000, 'G'));
  WriteWholeStream(file.storage(), "Large", Bytes(10000, 'L'));
  WriteWholeStream(inner, "Small", Bytes(300, 'S'));
  // Gone is deleted after the others are written, so that they cannot have reused its sectors and
  // hidden what it left behind.
  ThrowIfFailed(file.storage()->DestroyElement(L"Gone"));
  // With sectors of 512 bytes, Large goes from 20 to 18 and leaves 216 unused bytes in its last
  // one. Small goes from 5 mini sectors of 64 bytes to 2.
  for (const auto& [storage, name, size] : {std::tuple(file.storage().get(), "Large", 9000), {inner, "Small", 100}}) {
    ThrowIfFailed(OpenStream(storage, name, kStorageReadWrite)->SetSize({.QuadPart = static_cast<ULONGLONG>(size)}));
  }

  const Bytes bytes = file.GetBytes();
  EXPECT_THAT(CompoundFileBytes(bytes).Leftovers(), testing::IsEmpty());
  // Gone filled more than one whole sector, so any such sector left uncleared would be found by
  // this search, whatever Leftovers counts.
  const Bytes gone(CompoundFileBytes::kSectorSize, 'G');
  EXPECT_EQ(std::ranges::search(bytes, gone).begin(), bytes.end());

  const TemporaryFolder folder;
  ReplaceFileWith(folder / "cleared", bytes);
  // Declared after the folder, so the storage is let go before the folder's destructor runs.
  const ComPtr<IStorage> opened = OpenCompoundFile(folder / "cleared");
  EXPECT_EQ(ReadWholeStream(opened, "Large"), Bytes(9000, 'L'));
  EXPECT_EQ(ReadWholeStream(OpenStorage(opened, "Inner"), "Small"), Bytes(100, 'S'));
  EXPECT_FALSE(OpenStream(opened, "Gone"));
}

}  // namespace
