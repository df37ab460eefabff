// Stands in for the library through which the desktop filler reaches the user's browser. It only keeps the last call.

#include <cstdio>

namespace {

char last_call[512];

}  // namespace

extern "C" __declspec(dllexport) int QL_URLNavigate(const char* url, int first, int second, int third) {
  std::snprintf(last_call, sizeof last_call, "%s %d %d %d", url, first, second, third);
  return 1;
}

extern "C" __declspec(dllexport) const char* LastNavigation() { return last_call; }
