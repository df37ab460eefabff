#include "browser/web_client.h"

#include <windows.h>

#include <wininet.h>

#include <cstdlib>

#include "framework/base/handle.h"

namespace {

using InternetHandle = UniqueHandle<HINTERNET, ::InternetCloseHandle>;

bool StartsWithNoCase(const std::string& text, std::string_view start) {
  return _strnicmp(text.c_str(), start.data(), start.size()) == 0;
}

std::string QueryHeader(HINTERNET request, DWORD which) {
  char value[256];
  DWORD size = sizeof value;
  return HttpQueryInfo(request, which, value, &size, nullptr) ? std::string(value, size) : std::string();
}

WebReply Failure(const std::string& url) {
  const DWORD error = GetLastError();
  return {0, "text/plain", url + " cannot be reached (error " + std::to_string(error) + ")."};
}

}  // namespace

PostData PostData::Parse(const std::string& data) {
  PostData post{.body = data};
  const size_t headers_end = data.find("\n\n");
  if (!StartsWithNoCase(data, "content-") || headers_end == data.npos) return post;

  post.body.erase(0, headers_end + 2);
  for (size_t start = 0, end; start <= headers_end; start = end + 1) {
    end = data.find('\n', start);
    const std::string line = data.substr(start, end - start);
    const std::string value = line.substr(std::min(line.find_first_not_of(": \t", line.find(':')), line.size()));
    if (StartsWithNoCase(line, "content-type:")) post.content_type = value;
    if (StartsWithNoCase(line, "content-length:")) post.body = post.body.substr(0, std::atoi(value.c_str()));
  }
  return post;
}

bool IsWebAddress(const std::string& address) {
  return StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
}

std::string ResolveAddress(const std::string& base, const std::string& address) {
  char combined[INTERNET_MAX_URL_LENGTH];
  DWORD size = sizeof combined;
  return InternetCombineUrl(base.c_str(), address.c_str(), combined, &size, ICU_NO_ENCODE) ? combined : address;
}

WebReply Fetch(const std::string& url, const std::string& user_agent, const std::optional<PostData>& post) {
  char host[INTERNET_MAX_HOST_NAME_LENGTH];
  char path[INTERNET_MAX_URL_LENGTH];
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.lpszHostName = host;
  parts.dwHostNameLength = sizeof host;
  parts.lpszUrlPath = path;
  parts.dwUrlPathLength = sizeof path;
  if (!InternetCrackUrl(url.c_str(), 0, 0, &parts)) return Failure(url);

  const InternetHandle session(InternetOpen(user_agent.c_str(), INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
  const InternetHandle connection(
      InternetConnect(session, host, parts.nPort, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
  const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_COOKIES |
                      (parts.nScheme == INTERNET_SCHEME_HTTPS ? INTERNET_FLAG_SECURE : 0);
  const InternetHandle request(
      HttpOpenRequest(connection, post ? "POST" : "GET", path, nullptr, nullptr, nullptr, flags, 0));
  const std::string headers = post ? "Content-Type: " + post->content_type + "\r\n" : "";
  std::string body = post ? post->body : "";
  if (!HttpSendRequest(request, headers.c_str(), headers.size(), body.data(), body.size())) return Failure(url);

  WebReply reply{std::atoi(QueryHeader(request, HTTP_QUERY_STATUS_CODE).c_str()),
                 QueryHeader(request, HTTP_QUERY_CONTENT_TYPE),
                 {}};
  char block[4096];
  for (DWORD count = 1; count > 0; reply.body.append(block, count)) {
    if (!InternetReadFile(request, block, sizeof block, &count)) return Failure(url);
  }
  return reply;
}
