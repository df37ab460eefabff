#include "sample/form_builder.h"
#include "sample/purchase_order.h"
#include "support/browser_test.h"
#include "support/compound_file_bytes.h"
#include "support/runaway_guard.h"

namespace {

constexpr char kFailedToOpen[] = "Failed to open document.";

// Refusing takes a moment, even on the emulated processor; a runaway takes gigabytes within seconds.
constexpr DWORD kPromptlyMs = 15'000;
constexpr size_t kMostGrowth = 512 << 20;
constexpr DWORD kMostTimeMs = 60'000;

constexpr size_t kSectorSize = CompoundFileBytes::kSectorSize;

Bytes SavedSample(const std::string& path) {
  FormBuilder form;
  BuildPurchaseOrder(form);
  form.Save(path);
  const std::string bytes = ReadWholeFile(path);
  return {bytes.begin(), bytes.end()};
}

class CutForms : public BrowserTest {
 protected:
  CutForms() { tables_last_.PutTablesLast(); }

  void Write(const std::string& path, const Bytes& file) {
    WriteWholeFile(path, {reinterpret_cast<const char*>(file.data()), file.size()});
  }

  // The browser must refuse the file with the message, soon and without taking memory on the way.
  void ExpectRefused(const Bytes& file, const std::string& what) {
    SCOPED_TRACE(what);
    Write(cut_, file);
    ExpectMessage(kFailedToOpen);
    const RunawayGuard guard(kMostGrowth, kMostTimeMs);
    const DWORD start = GetTickCount();
    EXPECT_FALSE(browser_->Open(cut_));
    EXPECT_LT(GetTickCount() - start, kPromptlyMs);
    EXPECT_THAT(TakeMessages(), testing::ElementsAre(kFailedToOpen));
  }

  const std::string sound_ = folder_ / "order.vlm";
  const std::string cut_ = folder_ / "cut.vlm";
  const CompoundFileBytes as_written_{SavedSample(sound_)};
  CompoundFileBytes tables_last_{as_written_};
};

// As a download that breaks off in the form's last sector, its only table, cuts the entries of the directory's chain.
TEST_F(CutForms, AFormCutInItsAllocationTableIsRefusedFirstAndAfterAnother) {
  const uint32_t directory = tables_last_.Get(CompoundFileBytes::kFirstDirectorySectorAt);
  const Bytes cut = tables_last_.CutTo(tables_last_.FatEntryAt(directory));
  ExpectRefused(cut, "first");
  ASSERT_TRUE(browser_->Open(sound_));
  ExpectRefused(cut, "after another form");

  const std::string whole = folder_ / "whole.vlm";
  Write(whole, tables_last_.bytes);
  ASSERT_TRUE(browser_->Open(whole));
  ExpectRefused(cut, "after the same form whole");
  EXPECT_TRUE(browser_->Open(sound_));
}

TEST_F(CutForms, EveryCutIsRefusedAfterAnotherForm) {
  const Bytes& file = tables_last_.bytes;
  const uint32_t directory = tables_last_.Get(CompoundFileBytes::kFirstDirectorySectorAt);
  const std::pair<const char*, Bytes> kCuts[] = {
      {"its last byte", tables_last_.CutTo(file.size() - 1)},
      {"the table from the directory's entries on", tables_last_.CutTo(tables_last_.FatEntryAt(directory))},
      {"the whole table", tables_last_.CutTo(file.size() - kSectorSize)},
      {"into the directory", tables_last_.CutTo(CompoundFileBytes::SectorAt(directory) + kSectorSize / 2)},
      {"half of it", tables_last_.CutTo(file.size() / 2)},
      {"all but the header", tables_last_.CutTo(kSectorSize)},
      {"into the header", tables_last_.CutTo(100)},
      {"all of it", {}},
      {"the last sector of a stream", as_written_.CutTo(as_written_.bytes.size() - kSectorSize)},
  };
  for (const auto& [what, cut] : kCuts) {
    ASSERT_TRUE(browser_->Open(sound_));
    ExpectRefused(cut, what);
  }
}

// Whatever name is looked for, other than its own, the search comes back to the same entry.
TEST_F(CutForms, AFormWhoseDirectoryGoesRoundInACircleIsRefused) {
  CompoundFileBytes file = as_written_;
  const uint32_t first = file.Get(file.EntryAt(CompoundFileBytes::kRootEntry) + CompoundFileBytes::kChildAt);
  for (const size_t sibling : {CompoundFileBytes::kLeftSiblingAt, CompoundFileBytes::kRightSiblingAt}) {
    file.Set(file.EntryAt(first) + sibling, first);
  }
  ASSERT_TRUE(browser_->Open(sound_));
  ExpectRefused(file.bytes, "an entry that is its own sibling");
}

}  // namespace
