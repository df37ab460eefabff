// An HTTP server on the loopback address, for the files of its current folder. It writes its port into "port.txt",
// keeps the last post whole in "posted.txt" and answers it with "Thank you".

#include <winsock2.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The length of the whole request, once its headers are there.
size_t LengthOf(std::string request) {
  const size_t headers_end = request.find("\r\n\r\n");
  if (headers_end == request.npos) return request.npos;
  std::transform(request.begin(), request.end(), request.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::string header = "content-length:";
  const size_t at = request.find(header);
  return headers_end + 4 + (at < headers_end ? std::stoul(request.substr(at + header.size())) : 0);
}

std::string Receive(SOCKET connection) {
  std::string request;
  char block[1024];
  for (int count; request.size() < LengthOf(request) && (count = recv(connection, block, sizeof block, 0)) > 0;) {
    request.append(block, count);
  }
  return request;
}

std::string Reply(const char* status, const std::string& body) {
  return std::string("HTTP/1.0 ") + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string Answer(const std::string& request) {
  if (request.starts_with("POST ")) {
    std::ofstream("posted.txt", std::ios::binary) << request;
    return Reply("200 OK", "Thank you");
  }
  const std::string path = request.substr(0, request.find(" HTTP/"));
  std::ifstream file(path.substr(path.rfind('/') + 1), std::ios::binary);
  return file ? Reply("200 OK", {std::istreambuf_iterator<char>(file), {}}) : Reply("404 Not Found", "Not found");
}

}  // namespace

int main() {
  WSADATA winsock;
  WSAStartup(MAKEWORD(2, 2), &winsock);
  const SOCKET listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int size = sizeof address;
  bind(listener, reinterpret_cast<sockaddr*>(&address), size);
  listen(listener, SOMAXCONN);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  std::ofstream("port.txt") << ntohs(address.sin_port);

  for (SOCKET connection; (connection = accept(listener, nullptr, nullptr)) != INVALID_SOCKET;
       closesocket(connection)) {
    const std::string reply = Answer(Receive(connection));
    send(connection, reply.data(), reply.size(), 0);
  }
  return 0;
}
