#pragma once

#include <optional>
#include <string>

struct WebReply {
  int status = 0;  // 0 when the server was not reached; the body then says why.
  std::string content_type;
  std::string body;

  bool ok() const { return status >= 200 && status < 300; }
};

// What a plug-in hands over for posting: header lines and an empty line, if it has any, and then the body.
struct PostData {
  static PostData Parse(const std::string& data);

  std::string content_type = "application/x-www-form-urlencoded";
  std::string body;
};

bool IsWebAddress(const std::string& address);

// `address` as seen from the page at `base`.
std::string ResolveAddress(const std::string& base, const std::string& address);

// Gets the address or, with `post`, posts to it.
WebReply Fetch(const std::string& url, const std::string& user_agent, const std::optional<PostData>& post = {});
