#pragma once

// The binary interface between a browser and its plug-ins. The layouts and calling conventions are the browser's.

#include <windows.h>

#include <cstdint>

using NPBool = unsigned char;
using NPError = int16_t;
using NPReason = int16_t;
using NPMIMEType = char*;

enum : NPError {
  NPERR_NO_ERROR = 0,
  NPERR_GENERIC_ERROR = 1,
  NPERR_INVALID_INSTANCE_ERROR = 2,
  NPERR_INVALID_FUNCTABLE_ERROR = 3,
  NPERR_OUT_OF_MEMORY_ERROR = 5,
  NPERR_INCOMPATIBLE_VERSION_ERROR = 8,
};

enum : NPReason { NPRES_DONE = 0, NPRES_NETWORK_ERR = 1, NPRES_USER_BREAK = 2 };  // How a request ended.
enum : uint16_t { NP_EMBED = 1, NP_FULL = 2 };                                    // How an instance is shown.
enum : uint16_t { NP_NORMAL = 1, NP_ASFILE = 3 };                                 // How a stream is delivered.

// The major version is the high byte. Minor version 9 brought notification and Java.
inline constexpr uint16_t kPlugInInterfaceVersion = 9;

// One form in one page.
struct NPP_t {
  void* pdata;  // The plug-in's.
  void* ndata;  // The browser's.
};
using NPP = NPP_t*;

// A stream of data that the browser delivers to an instance.
struct NPStream {
  void* pdata;
  void* ndata;
  const char* url;
  uint32_t end;
  uint32_t lastmodified;
  void* notifyData;
};

struct NPSavedData;

// A rectangle as the browser passes one.
struct NPRect {
  uint16_t top, left, bottom, right;
};

// The window or the place in which the browser has an instance draw.
struct NPWindow {
  void* window;
  int32_t x, y;
  uint32_t width, height;
  NPRect clipRect;
  int32_t type;
};

// A print request for a full-page instance.
struct NPFullPrint {
  NPBool pluginPrinted;
  NPBool printOne;
  void* platformPrint;
};

// A print request for an instance embedded in a page that is being printed.
struct NPEmbedPrint {
  NPWindow window;
  void* platformPrint;  // The printer's device context.
};

// What the browser asks an instance to print.
struct NPPrint {
  uint16_t mode;
  union {
    NPFullPrint fullPrint;
    NPEmbedPrint embedPrint;
  } print;
};

// The plug-in's entries that the browser calls.
struct NPPluginFuncs {
  uint16_t size;
  uint16_t version;
  NPError (*newp)(NPMIMEType type, NPP, uint16_t mode, int16_t argc, char* argn[], char* argv[], NPSavedData*);
  NPError (*destroy)(NPP, NPSavedData**);
  NPError (*setwindow)(NPP, NPWindow*);
  NPError (*newstream)(NPP, NPMIMEType, NPStream*, NPBool seekable, uint16_t* stream_type);
  NPError (*destroystream)(NPP, NPStream*, NPReason);
  void (*asfile)(NPP, NPStream*, const char* file_name);
  int32_t (*writeready)(NPP, NPStream*);
  int32_t (*write)(NPP, NPStream*, int32_t offset, int32_t length, void* buffer);
  void (*print)(NPP, NPPrint*);
  int16_t (*event)(NPP, void* event);
  void (*urlnotify)(NPP, const char* url, NPReason, void* notify_data);
  void* javaClass;
};

// The browser's entries that the plug-in may call. The entries that this plug-in never calls only keep their places.
struct NPNetscapeFuncs {
  uint16_t size;
  uint16_t version;
  NPError (*geturl)(NPP, const char* url, const char* target);
  void* posturl;
  void* requestread;
  void* newstream;
  void* write;
  void* destroystream;
  void* status;
  const char* (*uagent)(NPP);
  void* (*memalloc)(uint32_t size);
  void (*memfree)(void* block);
  void* memflush;
  void* reloadplugins;
  void* (*getJavaEnv)();
  void* getJavaPeer;
  void* geturlnotify;
  NPError (*posturlnotify)(NPP, const char* url, const char* target, uint32_t length, const char* buffer,
                           NPBool is_file, void* notify_data);
};

// What the plug-in exports.
extern "C" {
NPError WINAPI NP_GetEntryPoints(NPPluginFuncs* functions);
NPError WINAPI NP_Initialize(NPNetscapeFuncs* browser);
NPError WINAPI NP_Shutdown();
}
