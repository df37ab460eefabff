/*
 * Checks three things against real data: a CArchive over a memory file, reading a stream whole,
 * and replacing a file on disk by way of a draft. What a storing archive writes is read back from
 * the same CMemFile by a loading one. ReadWholeStream gets either real storage or a stub stream
 * whose stated size is untrue. The replacement tests work in temporary folders and judge by
 * content, folder listing or error, and two of them divert the program's MoveFileExA import while
 * an ImportPatch lives.
 */
#include "framework/io/archive.h"

#include <gmock/gmock.h>

#include "framework/base/exception.h"
#include "framework/base/handle.h"
#include "framework/io/compound_file.h"
#include "support/files.h"
#include "support/import_patch.h"

namespace {

TEST(Archive, ReadsAcrossItsBufferWhatItWrote) {
  const std::string long_text(10000, 'x');
  CMemFile file;
  CArchive writer(file, CArchive::Mode::Store);
  writer.Write<uint16_t>(0x1234);
  writer.WriteChars(long_text);
  writer.WriteChars(long_text);
  writer.Write<double>(2.5);
  writer.Close();
  // The number is stored low byte first, and 0x78 is the first x straight after it, so WriteChars
  // puts no length in front and the reader has to know it.
  EXPECT_EQ(Bytes(file.bytes().begin(), file.bytes().begin() + 3), FromHex("34 12 78"));

  file.Seek(0);
  CArchive reader(file, CArchive::Mode::Load);
  EXPECT_EQ(reader.Read<uint16_t>(), 0x1234);
  // Flushing a loading archive gives back what it read ahead: the file stands at 2, just behind
  // the number consumed, and reading goes on from there.
  reader.Flush();
  EXPECT_EQ(file.GetPosition(), 2u);
  EXPECT_EQ(reader.ReadChars(long_text.size()), long_text);
  reader.Skip(long_text.size());
  EXPECT_EQ(reader.Read<double>(), 2.5);
  EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(Archive, RefusesLengthsBeyondItsEndBeforeAllocating) {
  CMemFile file(FromHex("01 02 03"));
  CArchive reader(file, CArchive::Mode::Load);
  // A length close to 4 GB could wrap if it were added to an offset in 32 bits, and allocating it
  // before the check could exhaust memory.
  EXPECT_THROW(reader.ReadBytes(0xFFFFFFF0), CArchiveException);
  EXPECT_THROW(reader.ReadText(4), CArchiveException);
  EXPECT_THROW(reader.Skip(4), CArchiveException);
  EXPECT_THROW(reader.Read<uint32_t>(), CArchiveException);
}

TEST(CompoundFile, ReadsAStreamWholeWhateverItsLength) {
  const MemoryCompoundFile file;
  // 16383 and 16384 lie on either side of 16 KB, and 40000 is two such blocks and 7232 bytes more.
  // The lengths rise, so each later round also replaces a shorter stream of the same name.
  for (const size_t length : {0, 1, 16383, 16384, 40000}) {
    Bytes written(length);
    for (size_t index = 0; index < length; ++index) written[index] = static_cast<uint8_t>(index * 7);
    WriteWholeStream(file.storage(), "Data", written);
    EXPECT_EQ(ReadWholeStream(file.storage(), "Data"), written) << length;
  }
}

// A stream that holds more than it says, or says far more than it holds.
class MisstatingStream : public IStream {
 public:
  MisstatingStream(size_t length, ULONGLONG stated) : bytes_(length, 0x5A), stated_(stated) {}

  HRESULT STDMETHODCALLTYPE Stat(STATSTG* status, DWORD) override {
    *status = {};
    status->cbSize.QuadPart = stated_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Read(void* into, ULONG wanted, ULONG* count) override {
    // At the end this gives 0 bytes and still answers S_OK, so a reader must stop on the count,
    // not on the result.
    const ULONG given = static_cast<ULONG>(std::min<size_t>(wanted, bytes_.size() - position_));
    std::copy_n(bytes_.begin() + position_, given, static_cast<uint8_t*>(into));
    position_ += given;
    most_wanted = std::max(most_wanted, wanted);
    *count = given;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  // The object lives on the test's stack, so references are not counted and Release must not
  // delete it.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

  ULONG most_wanted = 0;

 private:
  Bytes bytes_;
  ULONGLONG stated_;
  size_t position_ = 0;
};

TEST(CompoundFile, ReadsAStreamToItsEndWhateverSizeItStates) {
  MisstatingStream longer(50000, 100);
  EXPECT_EQ(ReadWholeStream(longer).size(), 50000u);
  MisstatingStream huge(10, ULONGLONG{1} << 40);
  EXPECT_EQ(ReadWholeStream(huge).size(), 10u);
  // A stated size of 1 TB must not lead to a request to match: one Read may ask for 16 MB at most.
  EXPECT_LE(huge.most_wanted, 16u << 20);
}

TEST(ReplaceFileWith, LeavesTheEarlierFileAndNoDraftWhenItFails) {
  const TemporaryFolder folder;
  const std::string path = folder / "values.vld";
  ReplaceFileWith(path, FromHex("41"));
  ReplaceFileWith(path, FromHex("42 43"));
  {
    // This open handle makes the replacement fail; its block ends before the file is read back.
    const CFile in_use(path, CFile::Mode::Read);
    EXPECT_THROW(ReplaceFileWith(path, FromHex("44")), CFileException);
  }
  EXPECT_THROW(ReplaceFileWith(folder / "missing\\values.vld", FromHex("44")), CFileException);
  EXPECT_EQ(ReadWholeFile(path), "BC");
  EXPECT_THAT(FilesIn(folder.path()), testing::ElementsAre("values.vld"));
}

// The system makes the draft's name in a buffer of MAX_PATH characters and takes a folder only with room for it, so
// a path that fits may lie in a folder too deep for its draft. Some versions then write past the buffer.
TEST(ReplaceFileWith, RefusesAFolderTooDeepForItsDraft) {
  const TemporaryFolder folder;
  constexpr size_t kDeepest = MAX_PATH - 15;  // With its backslash, the longest folder that the system takes.
  const struct {
    size_t depth;
    bool written;
  } cases[] = {{kDeepest, true}, {kDeepest + 1, false}, {MAX_PATH - 7, false}};  // The last for a.vld's own limit.
  for (const auto& [depth, written] : cases) {
    // One is taken off for the backslash between: in a folder of 40 characters, a depth of 245
    // needs 204 letters, as 40 + 1 + 204 = 245.
    const std::string deep = folder / std::string(depth - (folder.path().size() + 1), 'd');
    ASSERT_TRUE(CreateDirectory(deep.c_str(), nullptr));
    try {
      // The name adds 6 characters, so even the depth of 253 gives a path of 259, which with its
      // ending null just fits MAX_PATH.
      ReplaceFileWith(deep + "\\a.vld", FromHex("41"));
      EXPECT_TRUE(written) << "Written in a folder of " << depth;
    } catch (const CFileException& failure) {
      EXPECT_FALSE(written) << depth;
      EXPECT_EQ(failure.error(), DWORD(ERROR_FILENAME_EXCED_RANGE));
    }
    EXPECT_EQ(FilesIn(deep), written ? std::set<std::string>{"a.vld"} : std::set<std::string>()) << depth;
  }
}

std::string moved_to;

// The real function is looked up in kernel32's exports, as a plain call would go through the
// patched import and come back here without end.
BOOL WINAPI RecordMove(const char* from, const char* to, DWORD flags) {
  moved_to = to;
  return FindExport<decltype(MoveFileExA)>(GetModuleHandle("kernel32.dll"), "MoveFileExA")(from, to, flags);
}

// Windows names a replaced file as the path asks, while this system's file system keeps the name it had; so the path
// that the move is given is what shows.
TEST(ReplaceFileWith, KeepsTheNameAsItStandsOnDisk) {
  const TemporaryFolder folder;
  const ImportPatch watch(GetModuleHandle(nullptr), "MoveFileExA", RecordMove);
  ReplaceFileWith(folder / "Mine.vld", FromHex("41"));
  EXPECT_EQ(moved_to, folder / "Mine.vld");
  ReplaceFileWith(folder / "MINE.VLD", FromHex("42"));
  EXPECT_EQ(moved_to, folder / "Mine.vld");
  EXPECT_EQ(ReadWholeFile(folder / "mine.vld"), "B");
}

BOOL WINAPI MoveAsOnWindows95(const char*, const char*, DWORD) {
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return FALSE;
}

// Windows 95 exports MoveFileEx but fails it, so the file is replaced in steps there, and leaves nothing else behind.
TEST(ReplaceFileWith, ReplacesAFileWhereTheSystemCannotMoveOverOne) {
  const TemporaryFolder folder;
  const std::string path = folder / "values.vld";
  const ImportPatch as_on_windows_95(GetModuleHandle(nullptr), "MoveFileExA", MoveAsOnWindows95);
  ReplaceFileWith(path, FromHex("41"));
  ReplaceFileWith(path, FromHex("42 43"));
  EXPECT_EQ(ReadWholeFile(path), "BC");
  {
    const CFile in_use(path, CFile::Mode::Read);
    EXPECT_THROW(ReplaceFileWith(path, FromHex("44")), CFileException);
  }
  EXPECT_EQ(ReadWholeFile(path), "BC");
  EXPECT_THAT(FilesIn(folder.path()), testing::ElementsAre("values.vld"));
}

}  // namespace
