/*
 * Turns a fatal fault or an abort into a printed stack trace and a fixed exit code. System
 * exceptions and the abort signal come in by separate ways and meet in one function, which prints
 * the note, if one is set, then the calling frames, and ends the process. Addresses are given as
 * the module's file states them, not as it was loaded.
 */
#include "support/crash_handler.h"

#include <windows.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

constexpr UINT kCrashExitCode = 99;

// Only the pointer is kept, so the text must live until another note or null replaces it.
const char* crash_note = nullptr;

// As an address of the module's file, which the test runner turns into a source line.
void PrintFrame(const void* address) {
  HMODULE module = nullptr;
  char path[MAX_PATH];
  // Finds the module from an address anywhere inside it, and takes no reference that would have to
  // be released.
  const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
  if (!GetModuleHandleEx(flags, static_cast<const char*>(address), &module) ||
      !GetModuleFileName(module, path, MAX_PATH)) {
    return;
  }
  // The headers come from the file because the loader may write the actual base into those in
  // memory. With 0x10000000 in the file, an address 0x1234 past the loaded base prints as
  // 0x10001234.
  IMAGE_DOS_HEADER start{};
  IMAGE_NT_HEADERS headers{};
  if (std::FILE* file = std::fopen(path, "rb")) {
    std::fread(&start, sizeof start, 1, file);
    std::fseek(file, start.e_lfanew, SEEK_SET);
    std::fread(&headers, sizeof headers, 1, file);
    std::fclose(file);
  }
  const unsigned long long offset = static_cast<const char*>(address) - reinterpret_cast<const char*>(module);
  std::printf("  at %s 0x%llx\n", std::strrchr(path, '\\') + 1, headers.OptionalHeader.ImageBase + offset);
}

void EndWithTrace() {
  if (crash_note) std::puts(crash_note);
  void* frames[28];
  const int count = CaptureStackBackTrace(2, ARRAYSIZE(frames), frames, nullptr);
  // A return address is that of the instruction after the call; one byte back lies within the
  // call, and so on its source line.
  for (int i = 0; i < count; ++i) PrintFrame(static_cast<char*>(frames[i]) - 1);
  TerminateProcess(GetCurrentProcess(), kCrashExitCode);
}

LONG CALLBACK OnSystemException(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  switch (record.ExceptionCode) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:  // Undefined behaviour in the checked build; any fault under emulation.
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
    case EXCEPTION_STACK_OVERFLOW:
      std::printf("Crash: exception 0x%08lX\n", record.ExceptionCode);
      PrintFrame(record.ExceptionAddress);
      // Does not return, so no case runs on into the code below.
      EndWithTrace();
  }
  // Other exceptions pass on to whoever handles them, since a vectored handler sees them before
  // any frame does.
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void InstallCrashHandler() {
  AddVectoredExceptionHandler(TRUE, OnSystemException);
  std::signal(SIGABRT, [](int) { EndWithTrace(); });
}

void SetCrashNote(const char* note) { crash_note = note; }
