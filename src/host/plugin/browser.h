#pragma once

#include <string>

#include "host/plugin/plugin_interface.h"

// Calls into the browser. Without a browser, or without an instance, they fail and do nothing.

// The target that replaces the page which shows the form.
inline constexpr char kSamePage[] = "_self";

void SetBrowserFunctions(const NPNetscapeFuncs* functions);
bool BrowserHasNotification();

void* NPN_MemAlloc(uint32_t size);
void NPN_MemFree(void* block);
void* NPN_GetJavaEnv();
std::string NPN_UserAgent(NPP instance);
NPError NPN_GetURL(NPP instance, const char* url, const char* target);

// Answers NPERR_INCOMPATIBLE_VERSION_ERROR, without posting, when the browser is too old to have the call.
NPError NPN_PostURLNotify(NPP instance, const char* url, const char* target, uint32_t length, const char* buffer,
                          bool is_file, void* notify_data);
