#include "host/plugin/url.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "framework/base/text.h"

namespace {

bool IsSchemeCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

std::string_view DefaultPort(std::string_view scheme) {
  constexpr std::pair<std::string_view, std::string_view> kPorts[] = {
      {"http", "80"}, {"https", "443"}, {"ftp", "21"}, {"gopher", "70"}};
  const auto* found = std::ranges::find(kPorts, scheme, &std::pair<std::string_view, std::string_view>::first);
  return found == std::end(kPorts) ? std::string_view() : found->second;
}

// "C:" or "C|", after "file://" or as the first folder of a local address, is a drive, not a host or a folder.
bool IsDrive(std::string_view authority) {
  return authority.size() == 2 && std::isalpha(static_cast<unsigned char>(authority[0])) &&
         (authority[1] == ':' || authority[1] == '|');
}

// A local form's site is its folder: a form downloaded beside others is not of the site of the user's own forms. Case,
// either separator and either way of writing a drive name one folder, and "." and ".." are resolved. Empty for a file
// without a folder.
std::string GetLocalSite(std::string_view rest) {
  rest = rest.substr(0, rest.find_first_of("?#"));
  std::string host;
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/\\"));
    if (!IsDrive(authority)) {
      host = ToLower(authority.substr(authority.rfind('@') + 1));
      rest.remove_prefix(authority.size());
    }
  }
  std::string drive;
  std::vector<std::string> folders;
  for (size_t end; (end = rest.find_first_of("/\\")) != std::string_view::npos; rest.remove_prefix(end + 1)) {
    std::string folder = ToLower(rest.substr(0, end));
    if (drive.empty() && folders.empty() && IsDrive(folder)) {
      drive = folder.substr(0, 1) + ':';
    } else if (folder == "..") {
      if (!folders.empty()) folders.pop_back();
    } else if (!folder.empty() && folder != ".") {
      folders.push_back(std::move(folder));
    }
  }
  if (host.empty() && drive.empty() && folders.empty()) return {};
  std::string site = "file://" + host;
  if (!drive.empty()) site += '/' + drive;
  for (const std::string& folder : folders) site += '/' + folder;
  return site;
}

// The scheme of an address, in lower case, as a browser finds it: it drops tabs and line breaks wherever they stand and
// blanks and control characters at the start. A browser on Windows opens a drive, written "C:" or "C|", as a local
// file, and a path that begins with two backslashes as a network share; an address that begins with two forward
// slashes keeps the scheme of the page. Empty for a relative address.
std::string SchemeOf(std::string_view address) {
  std::string text;
  for (const char c : address) {
    if (c != '\t' && c != '\n' && c != '\r' && (!text.empty() || static_cast<unsigned char>(c) > ' ')) text += c;
  }
  // "C:" begins a path on drive C whatever follows it, "C|" only where the first folder ends.
  const std::string_view first_folder = std::string_view(text).substr(0, text.find_first_of("/\\?#"));
  const bool is_drive = IsDrive(first_folder.substr(0, 2)) && (first_folder[1] == ':' || first_folder.size() == 2);
  if (is_drive || text.starts_with("\\\\")) return "file";
  const size_t end = text.find_first_of(":/\\?#");
  if (end == std::string::npos || text[end] != ':') return {};
  return ToLower(text.substr(0, end));
}

}  // namespace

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

std::string GetUrlOrigin(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])) ||
      !std::all_of(url.begin(), url.begin() + colon, IsSchemeCharacter)) {
    return {};
  }
  const std::string scheme = ToLower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 1);
  if (scheme == "file") return GetLocalSite(rest);
  std::string_view authority;
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    authority = rest.substr(0, rest.find_first_of("/\\?#"));
  }
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);

  std::string_view host = authority;
  std::string_view port;
  if (const size_t port_colon = host.rfind(':');
      port_colon != std::string_view::npos && host.find(']', port_colon) == std::string_view::npos) {
    port = host.substr(port_colon + 1);
    host = host.substr(0, port_colon);
  }
  if (host.empty()) return {};
  while (port.size() > 1 && port.front() == '0') port.remove_prefix(1);
  if (port.empty()) port = DefaultPort(scheme);
  return scheme + "://" + ToLower(host) + (port.empty() ? "" : ":" + std::string(port));
}

bool MayLoadInPage(std::string_view address, std::string_view form_url) {
  const std::string scheme = SchemeOf(address);
  if (scheme.empty() || scheme == "http" || scheme == "https" || scheme == "ftp") return true;
  return scheme == "file" && SchemeOf(form_url) == "file";
}
