/*
 * Opens, creates and copies the elements of compound files, and lets an archive use a stream as a
 * CFileBase. The open and create functions drop the HRESULT and answer a null pointer instead,
 * which CopyElement turns back into error codes. COleStreamFile throws CFileException for every
 * failed call.
 */
#include "framework/io/storage.h"

#include "framework/base/exception.h"
#include "framework/base/text.h"
#include "framework/io/compound_file.h"

namespace {

void Check(HRESULT result) {
  if (FAILED(result)) throw CFileException(result);
}

}  // namespace

ComPtr<IStream> OpenStream(IStorage* parent, std::string_view name, DWORD mode) {
  ComPtr<IStream> stream;
  // On failure the pointer stays null, and that is all the caller learns.
  if (parent) parent->OpenStream(ToWide(name).c_str(), nullptr, mode, 0, stream.put());
  return stream;
}

ComPtr<IStream> CreateStream(IStorage* parent, std::string_view name, DWORD mode) {
  ComPtr<IStream> stream;
  if (parent) parent->CreateStream(ToWide(name).c_str(), mode, 0, 0, stream.put());
  return stream;
}

ComPtr<IStorage> OpenStorage(IStorage* parent, std::string_view name, DWORD mode) {
  ComPtr<IStorage> storage;
  if (parent) parent->OpenStorage(ToWide(name).c_str(), nullptr, mode, nullptr, 0, storage.put());
  return storage;
}

ComPtr<IStorage> CreateStorage(IStorage* parent, std::string_view name, DWORD mode) {
  ComPtr<IStorage> storage;
  if (parent) parent->CreateStorage(ToWide(name).c_str(), mode, 0, 0, storage.put());
  return storage;
}

ComPtr<IStorage> CreateTemporaryStorage() {
  ComPtr<IStorage> storage;
  // Without a name, the system picks a unique one in the temporary folder.
  StgCreateDocfile(nullptr, kStorageCreate | STGM_DELETEONRELEASE, 0, storage.put());
  return storage;
}

HRESULT CopyElement(IStorage* from, IStorage* to, std::string_view name) {
  // The name doesn't tell which kind of element it is, so it is tried as a storage first and then
  // as a stream.
  if (const ComPtr<IStorage> source = OpenStorage(from, name)) {
    // Checked before the target is created, so a refused source leaves an element of that name in
    // the target untouched.
    if (!IsSafeToCopy(*source)) return STG_E_DOCFILECORRUPT;
    const ComPtr<IStorage> target = CreateStorage(to, name);
    return target ? source->CopyTo(0, nullptr, nullptr, target) : STG_E_WRITEFAULT;
  }
  if (const ComPtr<IStream> source = OpenStream(from, name)) {
    if (!IsSafeToCopy(*source)) return STG_E_DOCFILECORRUPT;
    const ComPtr<IStream> target = CreateStream(to, name);
    // CopyTo stops at the end of the source, so a count beyond its length is no error.
    return target ? source->CopyTo(target, {.QuadPart = MAXDWORD}, nullptr, nullptr) : STG_E_WRITEFAULT;
  }
  return STG_E_FILENOTFOUND;
}

size_t COleStreamFile::Read(void* buffer, size_t size) {
  ULONG count = 0;
  // A short read at the end still succeeds; the count tells the caller.
  if (size > 0) Check(stream_->Read(buffer, size, &count));
  return count;
}

void COleStreamFile::Write(const void* data, size_t size) {
  ULONG count = 0;
  if (size > 0) Check(stream_->Write(data, size, &count));
  // A stream may report success after taking fewer bytes, so the count is compared as well.
  if (count != size) throw CFileException(ERROR_DISK_FULL);
}

void COleStreamFile::Seek(uint64_t position) {
  Check(stream_->Seek({.QuadPart = static_cast<LONGLONG>(position)}, STREAM_SEEK_SET, nullptr));
}

uint64_t COleStreamFile::GetPosition() const {
  ULARGE_INTEGER position{};
  // Moving by zero from the current place changes nothing and reports the position.
  Check(stream_->Seek({}, STREAM_SEEK_CUR, &position));
  return position.QuadPart;
}

uint64_t COleStreamFile::GetLength() const {
  STATSTG status{};
  // Without this flag, Stat would allocate a name that had to be freed here.
  Check(stream_->Stat(&status, STATFLAG_NONAME));
  return status.cbSize.QuadPart;
}
