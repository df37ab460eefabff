/*
 * Starts the server program with the served folder as its current one, learns the port from a file
 * there, and ends the program with the object.
 */
#include "support/web_server.h"

#include <stdexcept>

#include "framework/base/module.h"
#include "support/input.h"

WebServer::WebServer(const TemporaryFolder& folder) : folder_(folder) {
  STARTUPINFO start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION started{};
  const std::string program = GetModuleDirectory() + "\\peers\\web_server.exe";
  if (!CreateProcess(program.c_str(), nullptr, nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                     folder.path().c_str(), &start, &started)) {
    throw std::runtime_error("The web server does not start.");
  }
  CloseHandle(started.hThread);
  process_.reset(started.hProcess);
  PumpUntil([&] { return !(port_ = ReadWholeFile(folder / "port.txt")).empty(); });
}

WebServer::~WebServer() {
  TerminateProcess(process_, 0);
  // Termination is only requested above; until the process is gone, it keeps its current folder in
  // use.
  WaitForSingleObject(process_, INFINITE);
}
