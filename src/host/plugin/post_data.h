#pragma once

#include <string>
#include <string_view>

class FFIELD;
class FILLORDER;

// What is handed to the browser when a form is submitted. Server scripts rely on every byte of it: the line feeds
// inside the body, the tabs in the header lines and the closing zero byte.

// Collects the body, breaking long texts into lines.
class CPostDataFile {
 public:
  void WriteEncoded(std::string_view text);  // The text has been through `UrlEncode`.
  void NewLine();

  const std::string& data() const { return data_; }

 private:
  std::string data_;
  size_t column_ = 0;  // Only the tail of a broken text counts.
};

// The browser that a form is posted through, as its user agent text tells.
struct BrowserVersion {
  bool operator==(const BrowserVersion&) const = default;

  bool recognised;  // Only such a browser understands header lines in posted data.
  int major;
};

inline constexpr int kOldestSubmittingBrowser = 3;

BrowserVersion GetBrowserMajorVersion(std::string_view user_agent);

// Letters and digits of the user's code page stay as they are. Every kind of line break becomes "%0D%0A".
std::string UrlEncode(std::string_view text);

bool IsFieldSubmitted(const FFIELD& field);
void WriteFieldPairs(CPostDataFile& file, const FILLORDER& fields);
std::string BuildUrlEncodedPost(const FILLORDER& fields, bool with_headers);
