/*
 * Answers the browser's calls for a form in a page, through functions entered in the browser's
 * table. NPP_New hangs a record on the instance, NPP_SetWindow gives that record a host window,
 * and only then can NPP_StreamAsFile open the downloaded form there. The end of a post comes back
 * through NPP_URLNotify, which looks for the form that sent it. NPP_Destroy closes the forms while
 * their host still exists and frees the record last.
 */
#include "host/plugin/plugin_functions.h"

#include <new>

#include "framework/base/library_call.h"
#include "framework/base/text.h"
#include "framework/gdi/gdi_objects.h"
#include "framework/windows/message_box.h"
#include "host/application/forms_app.h"
#include "host/frames/hosted_frame.h"
#include "host/plugin/browser.h"
#include "host/plugin/plugin_document.h"
#include "host/plugin/plugin_template.h"
#include "resources/application_ids.h"

namespace {

constexpr int32_t kAnyAmount = 0x0FFFFFFF;
constexpr COLORREF kPlaceholderGrey = RGB(128, 128, 128);

// What is kept for an instance, in the browser's memory.
struct PLUGININSTANCE {
  std::unique_ptr<FPlugInHostWnd> host;  // Null until the instance has a window.
  uint16_t mode;
};

// Null also when `pdata` is null, as after a failed NPP_New or once NPP_Destroy has begun.
PLUGININSTANCE* RecordOf(NPP instance) { return instance ? static_cast<PLUGININSTANCE*>(instance->pdata) : nullptr; }

// Each form in the page was left, with the same question about saving as when one form goes. A second file may have
// arrived while the first was still opening. The forms of other instances stay as they are.
void CloseFormsOf(NPP instance) {
  auto& application = static_cast<CRQVApp&>(*AfxGetApp());
  // The list is a copy made of watched pointers, so a template may go while the loop runs; its
  // entry then tests as null.
  for (FPlugInDocTemplate* form : PlugInTemplatesOf(instance)) {
    if (form) form->CloseAllDocuments();
  }
  // If the main window went with these forms, a form of another instance takes its place, or none
  // if no other has finished opening.
  if (!application.GetMainWnd()) application.SetMainWnd(LastOpenedFrame());
  application.ReleaseGlobals();
}

NPError NPP_New(NPMIMEType, NPP instance, uint16_t mode, int16_t, char*[], char*[], NPSavedData*) {
  if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
  // The block is the browser's, so the record is built in place; NPP_Destroy must run the
  // destructor itself and return the block with NPN_MemFree, not `delete`.
  void* block = NPN_MemAlloc(sizeof(PLUGININSTANCE));
  instance->pdata = block ? new (block) PLUGININSTANCE{nullptr, mode} : nullptr;
  return block ? NPERR_NO_ERROR : NPERR_OUT_OF_MEMORY_ERROR;
}

NPError NPP_Destroy(NPP instance, NPSavedData**) {
  if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
  PLUGININSTANCE* record = RecordOf(instance);
  if (!record) return NPERR_NO_ERROR;
  // Cleared before the forms close, because the question about saving can let further browser
  // calls in; those then find no record, and a second NPP_Destroy returns at once.
  instance->pdata = nullptr;

  const LibraryCall call;
  // Must come before the host goes: a template whose host is gone reports a null instance, and
  // PlugInTemplatesOf would no longer find it.
  GuardedCall([instance] { CloseFormsOf(instance); });
  if (record->host) {
    record->host->Detach();
    // Releasing the pointer first keeps the record's destructor from deleting the host.
    record->host.release()->Retire();
  }
  record->~PLUGININSTANCE();
  NPN_MemFree(record);
  return NPERR_NO_ERROR;
}

NPError SetWindow(PLUGININSTANCE& record, HWND window) {
  if (!record.host) {
    record.host = std::make_unique<FPlugInHostWnd>();
    if (!record.host->Attach(window)) {
      MessageBox(nullptr, LoadText(IDS_SUBCLASS_FAILED).c_str(), LoadText(IDS_PLUGIN_CAPTION).c_str(), MB_OK);
      return NPERR_GENERIC_ERROR;
    }
  }
  record.host->Repaint();
  return NPERR_NO_ERROR;
}

NPError NPP_SetWindow(NPP instance, NPWindow* window) {
  if (!window) return NPERR_GENERIC_ERROR;
  if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
  PLUGININSTANCE* record = RecordOf(instance);
  if (!record) return NPERR_GENERIC_ERROR;
  // Without a window handle there is nothing to attach to; the call succeeds and the host is left
  // for a later one.
  if (!window->window) return NPERR_NO_ERROR;
  return GuardedCall([&] { return SetWindow(*record, static_cast<HWND>(window->window)); }, NPERR_GENERIC_ERROR);
}

NPError NPP_NewStream(NPP instance, NPMIMEType, NPStream* stream, NPBool, uint16_t* stream_type) {
  if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
  if (stream) stream->pdata = instance->pdata;
  // Has the browser save the whole stream and pass the file's name to NPP_StreamAsFile, which is
  // why NPP_Write can drop the data it gets.
  if (stream_type) *stream_type = NP_ASFILE;
  return NPERR_NO_ERROR;
}

NPError NPP_DestroyStream(NPP, NPStream*, NPReason) { return NPERR_NO_ERROR; }

void NPP_StreamAsFile(NPP instance, NPStream* stream, const char* file_name) {
  const PLUGININSTANCE* record = RecordOf(instance);
  if (!record || !record->host || !record->host->hwnd() || !file_name) return;  // No name: the download failed.
  GuardedCall([&] { OpenFormInBrowser(instance, *record->host, stream && stream->url ? stream->url : "", file_name); });
}

// NPP_Write keeps nothing, so the browser never has to hold data back.
int32_t NPP_WriteReady(NPP, NPStream*) { return kAnyAmount; }

// The form arrives as a file.
int32_t NPP_Write(NPP, NPStream*, int32_t, int32_t length, void*) { return length; }

void NPP_Print(NPP instance, NPPrint* request) {
  GuardedCall([] { ShowMessage(IDS_PRINT_THROUGH_PLUGIN); });
  if (!instance || !request) return;
  if (request->mode == NP_FULL) {
    // Tells the browser that the plug-in has not printed the page itself.
    request->print.fullPrint.pluginPrinted = FALSE;
    return;
  }
  const NPWindow& place = request->print.embedPrint.window;
  const auto printer = static_cast<HDC>(request->print.embedPrint.platformPrint);
  const CPen pen(CreatePen(PS_SOLID, 1, kPlaceholderGrey));
  // Declared after the pen, so it ends first; GDI does not delete a pen that is still selected
  // into a device context.
  const SelectScope select(printer, pen);
  // Rectangle takes edges, not a size: x 100 and width 200 give a right edge of 300.
  Rectangle(printer, place.x, place.y, place.x + place.width, place.y + place.height);
}

// Only our posts carry notify data; it is a mark, never read as a pointer, that the form which posted knows.
void NPP_URLNotify(NPP instance, const char*, NPReason reason, void* notify_data) {
  if (!notify_data) return;
  const LibraryCall call;
  GuardedCall([&] {
    for (const Watched<FPlugInDocTemplate>& form : PlugInTemplatesOf(instance)) {
      if (!form) continue;
      for (CDocument* document : form->documents()) {
        auto* posting = dynamic_cast<FPLUGINDOCUMENT*>(document);
        // Leaves the lambda, and so both loops, at the first form that knows the mark. A mark that
        // no form knows is ignored.
        if (posting && posting->OnPostNotified(notify_data, reason)) return;
      }
    }
  });
}

// The plug-in has no Java class.
void* NPP_GetJavaClass() {
  NPN_GetJavaEnv();
  return nullptr;
}

}  // namespace

void FillPlugInFunctions(NPPluginFuncs& functions) {
  functions.version = kPlugInInterfaceVersion;
  functions.newp = NPP_New;
  functions.destroy = NPP_Destroy;
  functions.setwindow = NPP_SetWindow;
  functions.newstream = NPP_NewStream;
  functions.destroystream = NPP_DestroyStream;
  functions.asfile = NPP_StreamAsFile;
  functions.writeready = NPP_WriteReady;
  functions.write = NPP_Write;
  functions.print = NPP_Print;
  functions.event = nullptr;
}

// Kept apart because these entries stand at the end of the table, and a table from an older
// interface may stop before them.
void FillOptionalPlugInFunctions(NPPluginFuncs& functions) {
  functions.urlnotify = NPP_URLNotify;
  // The table holds the class itself, not a function, so the call is made here and its null result
  // is entered.
  functions.javaClass = NPP_GetJavaClass();
}
