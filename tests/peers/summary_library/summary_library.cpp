// Stands in for "summinfo.dll". Its information object is the bytes of the summary stream, and it keeps a log of the
// calls that it gets.

#include <windows.h>

#include <objidl.h>

#include <string>

namespace {

constexpr wchar_t kStream[] = L"VLSummaryInfo";

// Shared by the exports and never cleared, so the log spans every object made since the library
// was loaded, for example "create read destroy ".
std::string calls;

std::string& BytesOf(void* info) { return *static_cast<std::string*>(info); }

}  // namespace

#define EXPORT extern "C" __declspec(dllexport)

// The pointer leads into the log itself, so it is good only until the next call adds its name.
EXPORT const char* StandInGetCalls() { return calls.c_str(); }

EXPORT int SummaryInfoCreateInfo(void** info) {
  calls += "create ";
  *info = new std::string;
  return 1;
}

EXPORT int SummaryInfoReadInfo(IStorage* storage, void* info) {
  calls += "read ";
  IStream* stream = nullptr;
  if (FAILED(storage->OpenStream(kStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream))) return 0;
  char block[512];
  // The end of the stream also counts as success, so it is the count of zero that ends the loop:
  // 1200 bytes come as 512, 512 and 176, then none. They are added to what the object already
  // holds.
  for (ULONG count = 0; SUCCEEDED(stream->Read(block, sizeof block, &count)) && count > 0;) {
    BytesOf(info).append(block, count);
  }
  stream->Release();
  return 1;
}

EXPORT int SummaryInfoWriteInfo(IStorage* storage, void* info) {
  calls += "write ";
  IStream* stream = nullptr;
  if (FAILED(storage->CreateStream(kStream, STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &stream))) return 0;
  const HRESULT written = stream->Write(BytesOf(info).data(), BytesOf(info).size(), nullptr);
  stream->Release();
  return SUCCEEDED(written);
}

EXPORT int SummaryInfoDestroyInfo(void* info) {
  calls += "destroy ";
  delete &BytesOf(info);
  return 1;
}

#ifndef WITHOUT_DIALOG
EXPORT int SummaryInfoDoDialog(void*, int read_only) {
  calls += read_only ? "show " : "edit ";
  return 1;
}
#endif
