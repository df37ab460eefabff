#include "support/web_server.h"

#include "framework/base/text.h"

WebServer::WebServer() {
  WSADATA winsock;
  WSAStartup(MAKEWORD(2, 2), &winsock);
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int size = sizeof address;
  bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
  listen(listener_, SOMAXCONN);
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);

  thread_ = std::thread([this] {
    for (SOCKET connection; (connection = accept(listener_, nullptr, nullptr)) != INVALID_SOCKET;
         closesocket(connection)) {
      Answer(connection);
    }
  });
}

WebServer::~WebServer() {
  closesocket(listener_);
  thread_.join();
  WSACleanup();
}

void WebServer::Publish(const std::string& path, std::string content) {
  const std::lock_guard lock(mutex_);
  pages_[path] = std::move(content);
}

std::vector<WebServer::Post> WebServer::posts() {
  const std::lock_guard lock(mutex_);
  return posts_;
}

void WebServer::Answer(SOCKET connection) {
  std::string received;
  const auto receive_more = [&] {
    char block[1024];
    const int count = recv(connection, block, sizeof block, 0);
    if (count > 0) received.append(block, count);
    return count > 0;
  };
  while (received.find("\r\n\r\n") == received.npos) {
    if (!receive_more()) return;
  }
  const std::string headers = received.substr(0, received.find("\r\n\r\n") + 4);
  const std::string_view length_header = "content-length:";
  const size_t length_at = ToLower(headers).find(length_header);
  const size_t length = length_at == headers.npos ? 0 : std::stoul(headers.substr(length_at + length_header.size()));
  while (received.size() < headers.size() + length && receive_more()) continue;

  const std::lock_guard lock(mutex_);
  const std::string path = ExtractSubString(headers, 1, ' ');
  const bool is_post = headers.starts_with("POST ");
  if (is_post) posts_.push_back({path, headers, received.substr(headers.size())});
  const bool found = is_post || pages_.contains(path);
  const std::string body = is_post ? "Thank you" : found ? pages_[path] : "Not found";
  const std::string reply = std::string(found ? "HTTP/1.0 200 OK" : "HTTP/1.0 404 Not Found") +
                            "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  send(connection, reply.data(), reply.size(), 0);
}
