#pragma once

#include <string>

// The mail libraries that the user's profile names; empty for the system's own.
struct MailSettings {
  std::string cmc_library;
  std::string mapi_library;
};
