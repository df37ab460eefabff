#pragma once

#include <string>
#include <string_view>

// What follows "file://"; empty for any other address.
std::string UrlToLocalPath(std::string_view url);

// The last component of an address; empty when it has no separator.
std::string GetUrlFileName(std::string_view url);
