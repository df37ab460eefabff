#pragma once

#include <string>

#include "framework/base/handle.h"
#include "support/files.h"

// Runs a real HTTP server on the loopback address, for the files of a folder. It is a program of its own, since the
// stand-in browser blocks while it fetches and the emulator does not cope with a second thread that waits on a socket.
class WebServer {
 public:
  explicit WebServer(const TemporaryFolder& folder);
  ~WebServer();

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + port_ + path; }
  std::string LastPost() const { return ReadWholeFile(folder_ / "posted.txt"); }  // With its headers.

 private:
  const TemporaryFolder& folder_;
  UniqueHandle<HANDLE, ::CloseHandle> process_;
  std::string port_;
};
