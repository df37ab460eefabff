#include "framework/io/archive.h"

#include <gmock/gmock.h>

#include "framework/base/exception.h"
#include "framework/base/handle.h"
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
  EXPECT_EQ(Bytes(file.bytes().begin(), file.bytes().begin() + 3), FromHex("34 12 78"));

  file.Seek(0);
  CArchive reader(file, CArchive::Mode::Load);
  EXPECT_EQ(reader.Read<uint16_t>(), 0x1234);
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
  EXPECT_THROW(reader.ReadBytes(0xFFFFFFF0), CArchiveException);
  EXPECT_THROW(reader.ReadText(4), CArchiveException);
  EXPECT_THROW(reader.Skip(4), CArchiveException);
  EXPECT_THROW(reader.Read<uint32_t>(), CArchiveException);
}

TEST(ReplaceFileWith, LeavesTheEarlierFileAndNoDraftWhenItFails) {
  const TemporaryFolder folder;
  const std::string path = folder / "values.vld";
  ReplaceFileWith(path, FromHex("41"));
  ReplaceFileWith(path, FromHex("42 43"));
  {
    const CFile in_use(path, CFile::Mode::Read);
    EXPECT_THROW(ReplaceFileWith(path, FromHex("44")), CFileException);
  }
  EXPECT_THROW(ReplaceFileWith(folder / "missing\\values.vld", FromHex("44")), CFileException);
  EXPECT_EQ(ReadWholeFile(path), "BC");
  EXPECT_THAT(FilesIn(folder.path()), testing::ElementsAre("values.vld"));
}

std::string moved_to;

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
