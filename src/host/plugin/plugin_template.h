#pragma once

#include <string>
#include <vector>

#include "framework/documents/document_template.h"
#include "host/plugin/host_window.h"
#include "host/plugin/plugin_interface.h"

class CRQVFrameWnd;

// The template of one form in the browser. It makes the form's frame inside the instance's window and knows which
// instance and which address the form came from.
class FPlugInDocTemplate : public CSingleDocTemplate {
 public:
  using CSingleDocTemplate::CSingleDocTemplate;

  void SetHostWnd(FPlugInHostWnd* host) { host_ = host; }
  void SetSource(NPP instance, std::string stream_url);

  NPP instance() const { return host_ ? instance_ : nullptr; }  // Null once the browser has destroyed it.
  const std::string& stream_url() const { return stream_url_; }

  CFrameWnd* CreateNewFrame(CDocument* document) override;
  CDocument* OpenDocumentFile(const std::string& path, bool make_visible = true) override;

 private:
  Watched<FPlugInHostWnd> host_;
  NPP instance_ = nullptr;
  std::string stream_url_;
};

// The templates of the forms that the instance has been given, in the order they came.
std::vector<Watched<FPlugInDocTemplate>> PlugInTemplatesOf(NPP instance);

// The frame of the latest form, in any instance, that has finished opening; null when there is none.
CRQVFrameWnd* LastOpenedFrame();

// Shows the downloaded file in the instance's window and makes its frame the application's main window.
void OpenFormInBrowser(NPP instance, FPlugInHostWnd& host, const std::string& url, const std::string& file_name);
