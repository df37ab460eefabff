#pragma once

#include <optional>

#include "framework/ole/server/template_server.h"
#include "host/application/forms_app.h"

// The identifiers by which OLE knows the application and its documents.
struct ClassIdentifiers {
  CLSID document;
  CLSID application;
  CLSID field;
  CLSID form;
};

// None, after a message, before an application has provided them.
std::optional<ClassIdentifiers> GetClassIdentifiers();

// The forms application as an OLE server.
class FOLEApp : public CSheaf95App {
 public:
  bool InitInstance() override;
  int ExitInstance() override;
  bool IsAlreadyRunning() const override;

  COleTemplateServer& template_server() { return template_server_; }

 private:
  COleTemplateServer template_server_;
};

// The form filler: opens forms and data files, and registers them with the shell.
class FFillerApp : public FOLEApp {
 public:
  CDocument* OpenDocumentFile(const std::string& path) override;
  virtual void RegisterShellFileTypes();

 protected:
  const MessageMap& GetMessageMap() const override;
  void ParseCommandLine() override;
  std::string GetProfileName() const override;
  std::vector<CFileDialog::Filter> BuildFileFilter(FileFilter filter) const override;

 private:
  void OnHomePage() { ShowHomePage(GetMainWnd()); }
  void OnOpenData() { PromptAndOpen(GetDataFolder(), FileFilter::DataFirst, ".VLD"); }
  void OnOpenForm() { PromptAndOpen(GetFormsFolder(), FileFilter::FormsFirst, ".VLM"); }
  void OnUpdateOpenData(CCmdUI& item);
  void PromptAndOpen(std::string folder, FileFilter filter, const std::string& default_extension);
};
