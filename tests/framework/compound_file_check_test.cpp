/*
 * Builds one sound compound file in memory and checks that IsWholeCompoundFile accepts it, also
 * with its tables moved to the end, and refuses it once damaged or cut short. The fixture makes
 * the sound bytes anew for each test, and each damage is done to a copy of them, so the cases do
 * not affect one another. CompoundFileBytes finds the fields to change by entry name and sector
 * number.
 */
#include "framework/io/compound_file_check.h"

#include <gmock/gmock.h>

#include <functional>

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
    // Streams of 4096 bytes or more have sectors of their own, while shorter ones share the mini
    // stream. These sizes give two streams of each kind, so both tables of chains are in use.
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
  claiming.Set(claiming.EntryNamed(L"Other") + CompoundFileBytes::kSizeAt, 1 << 20);
  EXPECT_TRUE(IsWhole(claiming.bytes));
}

TEST_F(CompoundFileCheck, RefusesWhatTheSystemWouldReadWrongOrForEver) {
  using File = CompoundFileBytes;
  const std::pair<const char*, std::function<void(File&)>> kDamage[] = {
      {"a chain that goes round",
       [](File& file) {
         // The last sector leads back to the first instead of ending the chain, so a reader that
         // follows it without counting never stops.
         const std::vector<uint32_t> chain = file.ChainOf(file.EntryNamed(L"Large"));
         file.Set(file.FatEntryAt(chain.back()), chain.front());
       }},
      {"a chain in the mini stream that goes round",
       [](File& file) {
         const size_t mini_fat = File::SectorAt(file.Get(kFirstMiniFatSectorAt));
         const uint32_t first = file.Get(file.EntryNamed(L"Small") + File::kStartSectorAt);
         file.Set(mini_fat + first * kMiniFatEntrySize, first);
       }},
      {"two streams in one sector",
       [](File& file) {
         file.Set(file.EntryNamed(L"Other") + File::kStartSectorAt, file.ChainOf(file.EntryNamed(L"Large")).front());
       }},
      {"a stream's sector beyond the file's end",
       [](File& file) {
         // The header takes the place of one sector, so a file 40 sectors long holds numbers 0 to
         // 38, and 40 lies past its end. The chain keeps its length and ends properly; just the
         // place of its last sector is wrong.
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
         // The root's child leads to the tree of entries that Inner is in, so a walk down from
         // Inner meets Inner again.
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
  for (size_t kept = 0; kept < file.bytes.size(); kept += 4) EXPECT_FALSE(IsWhole(file.CutTo(kept))) << kept;
}

}  // namespace
