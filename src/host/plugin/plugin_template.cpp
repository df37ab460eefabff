/*
 * Opens each downloaded form through a template of its own and finds those templates and their
 * frames again. OpenFormInBrowser gives the template its host and source, hands it to the
 * application and opens the file, which leads to CreateNewFrame. The frame learns its instance
 * last, and LastOpenedFrame relies on that.
 */
#include "host/plugin/plugin_template.h"

#include "filling/views/fill_view.h"
#include "framework/documents/application.h"
#include "host/frames/plugin_frame.h"
#include "host/plugin/plugin_document.h"
#include "resources/application_ids.h"

void FPlugInDocTemplate::SetSource(NPP instance, std::string stream_url) {
  instance_ = instance;
  stream_url_ = std::move(stream_url);
}

CFrameWnd* FPlugInDocTemplate::CreateNewFrame(CDocument* document) {
  // Null when the host window has gone, since there is then no parent for the frame.
  CFrameWnd* frame = host_ ? CreateFrameUnder(host_->hwnd(), document) : nullptr;
  if (frame) host_->FitFrames();  // Before the first field is scrolled into a view that has no size yet.
  return frame;
}

CDocument* FPlugInDocTemplate::OpenDocumentFile(const std::string& path, bool make_visible) {
  CDocument* document = CSingleDocTemplate::OpenDocumentFile(path, make_visible);
  if (CFrameWnd* frame = document ? document->GetFirstFrame() : nullptr) frame->ShowWindow(SW_SHOWNORMAL);
  return document;
}

std::vector<Watched<FPlugInDocTemplate>> PlugInTemplatesOf(NPP instance) {
  std::vector<Watched<FPlugInDocTemplate>> found;
  for (const auto& each : AfxGetApp()->templates()) {
    auto* form = dynamic_cast<FPlugInDocTemplate*>(each.get());
    // A form whose host has gone reports a null instance, so without the test of `instance` a null
    // argument would match all such forms.
    if (form && instance && form->instance() == instance) found.emplace_back(form);
  }
  return found;
}

CRQVFrameWnd* LastOpenedFrame() {
  const auto& templates = AfxGetApp()->templates();
  // New templates come last, so the search runs backwards: with A and B open and C still opening,
  // it gives B's frame.
  for (auto each = templates.rbegin(); each != templates.rend(); ++each) {
    for (const CDocument* document : (*each)->documents()) {
      // A frame learns its instance once its form has opened; one that is still asking may yet fail.
      auto* frame = dynamic_cast<CRQVFrameWnd*>(document->GetFirstFrame());
      if (frame && frame->instance()) return frame;
    }
  }
  return nullptr;
}

void OpenFormInBrowser(NPP instance, FPlugInHostWnd& host, const std::string& url, const std::string& file_name) {
  auto form_template = std::make_unique<FPlugInDocTemplate>(IDR_FORM_TYPE, RuntimeClass<FPLUGINDOCUMENT>(),
                                                            RuntimeClass<FPlugInFrame>(), RuntimeClass<FFILLVIEW>());
  // Host and source must be set before the file is opened, because CreateNewFrame needs the host
  // during that call.
  form_template->SetHostWnd(&host);
  form_template->SetSource(instance, url);
  CWinApp& application = *AfxGetApp();
  // The application owns the template from here on; `form_template` is empty after the move.
  const CDocument* document = application.AddDocTemplate(std::move(form_template)).OpenDocumentFile(file_name);

  if (auto* frame = document ? dynamic_cast<CRQVFrameWnd*>(document->GetFirstFrame()) : nullptr) {
    application.SetMainWnd(frame);
    frame->SetInstance(instance);
  }
}
