// Each road by which entries reach the disk is taken again and again, with the first, the second, the third... of its
// steps failing, until it gets through.

#include "framework/base/handle.h"
#include "framework/base/text.h"
#include "resources/command_ids.h"
#include "support/browser_test.h"
#include "support/filler_test.h"
#include "support/import_patch.h"

namespace {

using testing::AnyOf;
using testing::HasSubstr;

// Fails one of the calls by which a module creates, writes, flushes and renames files, as a full disk does.
class FailingDisk {
 public:
  // Steps are counted from 1 in the order the module makes its calls, so one object fails exactly
  // one chosen step. The patches go on the imports of this module alone.
  FailingDisk(HMODULE module, int failing_step)
      : patches_{{module, "GetTempFileNameA", MakeName},
                 {module, "CreateFileA", Create},
                 {module, "WriteFile", Write},
                 {module, "FlushFileBuffers", Flush},
                 {module, "MoveFileExA", Move}} {
    steps_left_ = failing_step;
  }

  // The count stays positive when a save takes fewer steps than the failing one, which is how
  // FailEachStep learns that the save got through. Being static, it can still be read once the
  // object is gone.
  static bool has_failed() { return steps_left_ <= 0; }

 private:
  template <class Function>
  static Function* Real(const char* name) {
    // The true function is looked up by name, because a plain call from here could lead back into
    // the patch when the patched module is the test program itself.
    return FindExport<Function>(GetModuleHandle("kernel32.dll"), name);
  }

  static bool StepFails() {
    // Only the step that brings the count to exactly 0 fails. Later ones make it negative and
    // succeed, so whatever a module does to clean up after the failure works.
    if (--steps_left_ != 0) return false;
    SetLastError(ERROR_DISK_FULL);
    return true;
  }

  static UINT WINAPI MakeName(const char* folder, const char* prefix, UINT number, char* name) {
    return StepFails() ? 0 : Real<decltype(MakeName)>("GetTempFileNameA")(folder, prefix, number, name);
  }
  static HANDLE WINAPI Create(const char* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                              DWORD disposition, DWORD flags, HANDLE model) {
    // Opening a file for reading takes no step, because the access is tested first. Otherwise
    // reads would shift the numbers that the tests expect.
    if ((access & GENERIC_WRITE) && StepFails()) return INVALID_HANDLE_VALUE;
    return Real<decltype(Create)>("CreateFileA")(path, access, sharing, security, disposition, flags, model);
  }
  // Two steps: it may fail outright, or answer that only half went out.
  static BOOL WINAPI Write(HANDLE file, const void* data, DWORD size, DWORD* written, OVERLAPPED* place) {
    // If the first step fails, the second is not counted. If the second fails, a write of 100
    // bytes puts out 50 and still answers success, so a caller notices only by comparing `written`
    // with the size it asked for.
    return !StepFails() &&
           Real<decltype(Write)>("WriteFile")(file, data, StepFails() ? size / 2 : size, written, place);
  }
  static BOOL WINAPI Flush(HANDLE file) { return !StepFails() && Real<decltype(Flush)>("FlushFileBuffers")(file); }
  static BOOL WINAPI Move(const char* from, const char* to, DWORD flags) {
    return !StepFails() && Real<decltype(Move)>("MoveFileExA")(from, to, flags);
  }

  // Windows calls the replacements as plain functions without an object, so the count is shared
  // and only one FailingDisk can be in use at a time.
  static inline int steps_left_ = 0;
  const ImportPatch patches_[5];
};

// `check` runs after each failure, with the last message shown. Answers the number of failures.
int FailEachStep(HMODULE module, const std::function<void()>& save,
                 const std::function<void(const std::string& message)>& check) {
  for (int step = 1;; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    // Messages left from an earlier step are thrown away, so that the last one found below belongs
    // to this step.
    TakeMessages();
    {
      const FailingDisk disk(module, step);
      save();
    }
    // With six steps, rounds 1 to 6 fail and round 7 gets through with one step left, which
    // answers 6.
    if (!FailingDisk::has_failed()) return step - 1;
    const std::vector<std::string> messages = TakeMessages();
    check(messages.empty() ? "(no message)" : messages.back());
  }
}

// One each for the name, the creation, the flush and the move, and two for a single write.
constexpr int kStepsOfOneFile = 6;

class FailingFileWrites : public FillerTest {
 protected:
  FailingFileWrites() {
    form_.Text("Name");
    form_.Text("Town");
    OpenForm();
    // The tab moves on to Town, where ExpectNoLoss types later.
    Type("Ann\t");
  }

  // The road is taken once to make the earlier file.
  void ExpectNoLoss(const std::string& name, const std::function<void()>& save) {
    const std::string earlier = ReadWholeFile(folder_ / name);
    // Without entries in the earlier file, the comparisons after each failure would prove little.
    ASSERT_THAT(earlier, HasSubstr("Ann"));
    Type("Leeds");
    AllowMessages();
    const int failures = FailEachStep(GetModuleHandle(nullptr), save, [&](const std::string& message) {
      EXPECT_THAT(ToLower(message), HasSubstr(name));
      EXPECT_EQ(ReadWholeFile(folder_ / name), earlier);
      // Any temporary file left behind by a failed save would show up here as a third name.
      EXPECT_THAT(FilesIn(folder_.path()), testing::UnorderedElementsAre(name, "order.vlm"));
      EXPECT_EQ(TextOf("Name") + TextOf("Town"), "AnnLeeds");
      // A failed save must not mark the entries as saved.
      EXPECT_TRUE(document_->IsModified());
    });
    EXPECT_EQ(failures, kStepsOfOneFile);
    EXPECT_THAT(ReadWholeFile(folder_ / name), HasSubstr("Leeds"));
  }

  void ExpectNoLossInExport(UINT command, const std::string& name) {
    const auto run = [&] {
      ExpectFileDialog(folder_ / name);
      // Asked anew on each run: the first one finds no file and so gets no question, while the
      // later ones do.
      if (FilesIn(folder_.path()).contains(name)) ExpectMessage("", IDYES);  // Replace it?
      SendCommand(command);
    };
    run();
    ExpectNoLoss(name, run);
  }
};

TEST_F(FailingFileWrites, ADataFileLosesNothing) {
  // The dialog is expected once, since the later saves go to the file already chosen.
  ExpectFileDialog(folder_ / "mine.vld");
  SendCommand(ID_FILE_SAVE);
  ExpectNoLoss("mine.vld", [&] { SendCommand(ID_FILE_SAVE); });
}

TEST_F(FailingFileWrites, ExportedContentsLoseNothing) { ExpectNoLossInExport(ID_EXPORT_CONTENTS, "mine.vlx"); }

TEST_F(FailingFileWrites, CommaSeparatedValuesLoseNothing) { ExpectNoLossInExport(ID_FILE_EXPORT, "mine.csv"); }

class FailingCacheWrites : public BrowserTest {
 protected:
  void Visit(const std::string& title) {
    FormBuilder form;
    form.summary().title = title;
    form.Text("Name");
    form.Text("Town");
    // Each visit overwrites the same local file, and only the address and the title tell the forms
    // apart.
    form.Save(folder_ / "download.vlm");
    ASSERT_TRUE(browser_->Open(folder_ / "download.vlm", "http://example.com/" + title + ".vlm"));
  }

  std::map<std::string, std::string> ReadCache() const {
    const std::string cache = WindowsFolder() + "\\Orvindelcache\\";
    std::map<std::string, std::string> files;
    for (const std::string& name : FilesIn(cache)) files[name] = ReadWholeFile(cache + name);
    return files;
  }

  int SaveWithFailures() {
    const std::map<std::string, std::string> earlier = ReadCache();
    const auto save = [&] { browser_->SendCommand(ID_FILE_SAVE); };
    return FailEachStep(library_->module(), save, [&](const std::string& message) {
      EXPECT_THAT(message, AnyOf(HasSubstr("-1.vld"), HasSubstr("could not be saved")));
      std::map<std::string, std::string> now = ReadCache();
      // A file that has vanished reads as empty through operator[], and so differs from what it
      // held. New files are allowed, since the entries may be through when the index fails.
      for (const auto& [name, content] : earlier) EXPECT_EQ(now[name], content) << name;
      for (const auto& [name, content] : now) EXPECT_THAT(name, testing::Not(testing::EndsWith(".tmp")));
    });
  }
};

TEST_F(FailingCacheWrites, LoseNeitherTheEntriesNorThoseOfAnotherForm) {
  AllowMessages(IDYES);
  Visit("other");
  Type("Bob");
  browser_->ClosePage();

  Visit("order");
  Type("Ann\t");
  // Steps 1 to 6 fail while the entries are written and 7 to 12 while the index is.
  EXPECT_EQ(SaveWithFailures(), 2 * kStepsOfOneFile);  // The entries, then the index.
  EXPECT_THAT(ReadCache()["order-1.vld"], HasSubstr("Ann"));

  Type("Leeds");
  // The second save replaces only the entries, so it takes half as many steps.
  EXPECT_EQ(SaveWithFailures(), kStepsOfOneFile);
  EXPECT_THAT(ReadCache()["order-1.vld"], testing::AllOf(HasSubstr("Ann"), HasSubstr("Leeds")));
}

}  // namespace
