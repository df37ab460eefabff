#include "host/plugin/url.h"

std::string UrlToLocalPath(std::string_view url) {
  constexpr std::string_view kPrefix = "file://";
  return std::string(url.starts_with(kPrefix) ? url.substr(kPrefix.size()) : std::string_view());
}

std::string GetUrlFileName(std::string_view url) {
  for (const char separator : std::string_view(url.starts_with("file:") ? "\\/" : "/\\")) {
    const size_t position = url.rfind(separator);
    if (position != std::string_view::npos) return std::string(url.substr(position + 1));
  }
  return {};
}
