#pragma once

#include <winsock2.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A real HTTP server on the loopback address. It serves the given pages, and answers every post with "Thank you".
class WebServer {
 public:
  struct Post {
    std::string path;
    std::string headers;
    std::string body;
  };

  WebServer();
  ~WebServer();

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void Publish(const std::string& path, std::string content);
  std::vector<Post> posts();

 private:
  void Answer(SOCKET connection);

  SOCKET listener_;
  int port_;
  std::mutex mutex_;
  std::map<std::string, std::string> pages_;
  std::vector<Post> posts_;
  std::thread thread_;
};
