#pragma once

#include <string>
#include <string_view>

// What follows "file://"; empty for any other address.
std::string UrlToLocalPath(std::string_view url);

// The last component of an address; empty when it has no separator.
std::string GetUrlFileName(std::string_view url);

// The site of an address: its scheme, host and port, in lower case and with the scheme's own port written out, so
// that two addresses of one site give the same text. The site of a local file is its folder. Empty for an address that
// names no site.
std::string GetUrlOrigin(std::string_view url);

// Whether a form that came from `form_url` may have the browser load `address` into the page that shows it. That page
// may be another site's, so no address that runs a script in it will do: only web and ftp addresses, addresses
// relative to the page, and local files for a form that is a local file itself.
bool MayLoadInPage(std::string_view address, std::string_view form_url);
