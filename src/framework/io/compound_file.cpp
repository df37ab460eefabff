/*
 * Opens, builds and reads compound files through the system's storage, and guards against what
 * damaged ones claim. A file on disk has its layout checked before the system opens it, and one
 * built in memory is committed, copied out and cleared of leftovers. Streams are read block by
 * block until they run dry, while the copy checks probe each stream's last byte and limit how deep
 * storages nest.
 */
#include "framework/io/compound_file.h"

#include <algorithm>

#include "framework/base/exception.h"
#include "framework/base/text.h"
#include "framework/io/compound_file_layout.h"

namespace {

constexpr ULONG kBlockSize = 16384;
// Room for what a stream says that it holds is made at once, up to this much: a damaged size must not ask for more
// memory than the file could hold.
constexpr ULONGLONG kMostRoomAhead = 16 << 20;

// Only these results make a lesser access mode worth trying; any other ends the attempts.
bool IsRefusal(HRESULT result) {
  return result == STG_E_ACCESSDENIED || result == STG_E_SHAREVIOLATION || result == STG_E_LOCKVIOLATION ||
         result == STG_E_DISKISWRITEPROTECTED;
}

}  // namespace

ComPtr<IStorage> OpenCompoundFile(const std::string& path) {
  if (IsDamagedCompoundFile(path)) throw COleException(STG_E_DOCFILECORRUPT);

  constexpr DWORD kModes[] = {STGM_READWRITE | STGM_SHARE_DENY_WRITE, STGM_READ | STGM_SHARE_DENY_WRITE,
                              STGM_READ | STGM_SHARE_DENY_NONE};
  ComPtr<IStorage> storage;
  HRESULT result = S_OK;
  for (const DWORD mode : kModes) {
    result = StgOpenStorage(ToWide(path).c_str(), nullptr, mode | STGM_TRANSACTED, nullptr, 0, storage.put());
    if (!IsRefusal(result)) break;
  }
  // A refusal here means that all three modes were refused. These results concern the file itself,
  // so the exception carries its path; other failures concern its content.
  if (IsRefusal(result) || result == STG_E_FILENOTFOUND || result == STG_E_PATHNOTFOUND) {
    throw CFileException(result, path);
  }
  ThrowIfFailed(result);
  return storage;
}

MemoryCompoundFile::MemoryCompoundFile() {
  // TRUE ties the memory block to the ILockBytes object, which the storage also references.
  ThrowIfFailed(CreateILockBytesOnHGlobal(nullptr, TRUE, memory_.put()));
  ThrowIfFailed(StgCreateDocfileOnILockBytes(memory_, kStorageCreate, 0, storage_.put()));
}

Bytes MemoryCompoundFile::GetBytes() const {
  // The commit comes first, since the size and bytes are taken from the memory beneath the
  // storage.
  ThrowIfFailed(storage_->Commit(STGC_DEFAULT));
  STATSTG status{};
  ThrowIfFailed(memory_->Stat(&status, STATFLAG_NONAME));
  Bytes bytes(status.cbSize.LowPart);
  ULONG count = 0;
  ThrowIfFailed(memory_->ReadAt({}, bytes.data(), bytes.size(), &count));
  ClearUnusedParts(bytes);
  return bytes;
}

Bytes ReadWholeStream(IStorage* parent, std::string_view name) {
  const ComPtr<IStream> stream = OpenStream(parent, name);
  if (!stream) throw COleException(STG_E_FILENOTFOUND);
  return ReadWholeStream(*stream);
}

// The bytes go into one buffer of the size that the stream states, with room for the last block, since a buffer that
// grows is copied again at each step. The blocks go on to the end, whatever the stated size.
Bytes ReadWholeStream(IStream& stream) {
  STATSTG status{};
  Bytes bytes;
  if (SUCCEEDED(stream.Stat(&status, STATFLAG_NONAME)))
    bytes.reserve(std::min(status.cbSize.QuadPart, kMostRoomAhead) + kBlockSize);
  // A short block marks the end: 40000 bytes arrive as 16384, 16384 and 7232. A stream of exactly
  // 32768 takes a third read, which gives 0.
  for (ULONG count = kBlockSize; count == kBlockSize;) {
    const size_t size = bytes.size();
    bytes.resize(size + kBlockSize);
    ThrowIfFailed(stream.Read(bytes.data() + size, kBlockSize, &count));
    bytes.resize(size + count);
  }
  return bytes;
}

void WriteWholeStream(IStorage* parent, std::string_view name, ByteSpan content) {
  ComPtr<IStream> stream = CreateStream(parent, name);
  if (!stream) throw CFileException(ERROR_ACCESS_DENIED);
  COleStreamFile(std::move(stream)).Write(content.data(), content.size());
}

bool IsSafeToCopy(IStream& stream) {
  STATSTG status{};
  if (FAILED(stream.Stat(&status, STATFLAG_NONAME))) return false;
  if (status.cbSize.QuadPart == 0) return true;
  // For a stated size of 5000 this reads the byte at 4999, which a shorter chain can't supply.
  // Success leaves the stream at its start, ready for copying.
  const LARGE_INTEGER last{.QuadPart = static_cast<LONGLONG>(status.cbSize.QuadPart - 1)};
  BYTE byte;
  ULONG count = 0;
  return SUCCEEDED(stream.Seek(last, STREAM_SEEK_SET, nullptr)) && SUCCEEDED(stream.Read(&byte, 1, &count)) &&
         count == 1 && SUCCEEDED(stream.Seek({}, STREAM_SEEK_SET, nullptr));
}

bool IsSafeToCopy(IStorage& storage, int depth) {
  constexpr int kDeepestStorage = 32;
  ComPtr<IEnumSTATSTG> elements;
  // The outermost storage has depth 0, so those at depths 0 to 31 are listed and one at 32 is
  // refused, which ends a storage that contains itself.
  if (depth == kDeepestStorage || FAILED(storage.EnumElements(0, nullptr, 0, elements.put()))) return false;
  for (STATSTG element; elements->Next(1, &element, nullptr) == S_OK;) {
    // The enumerator hands over the name's memory, so it is freed on every pass, early returns
    // included.
    const UniqueHandle<LPOLESTR, ::CoTaskMemFree> name(element.pwcsName);
    if (element.type == STGTY_STORAGE) {
      ComPtr<IStorage> inner;
      storage.OpenStorage(name, nullptr, kStorageRead, nullptr, 0, inner.put());
      if (!inner || !IsSafeToCopy(*inner, depth + 1)) return false;
    } else {
      ComPtr<IStream> stream;
      storage.OpenStream(name, nullptr, kStorageRead, 0, stream.put());
      if (!stream || !IsSafeToCopy(*stream)) return false;
    }
  }
  return true;
}
