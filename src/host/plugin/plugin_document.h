#pragma once

#include <string>

#include "filling/document/fill_document.h"
#include "host/plugin/form_cache.h"

class FPlugInDocTemplate;

// The document of a form that is shown in the browser. It keeps the user's entries in the local cache, offers them
// again when the form comes back, and submits them to a web server.
class FPLUGINDOCUMENT : public FILLDOCUMENT {
 public:
  bool OnOpenDocument(const std::string& path) override;
  void OnCloseDocument() override;
  bool ValidateFields(bool show_message, bool make_current) override;
  bool IsPlugInDocument() const override { return true; }
  void Submit(const std::string& address, bool binary) override;

  void SaveToCache();
  std::string GetStreamUrl() const;  // The address that the form came from.

 protected:
  const MessageMap& GetMessageMap() const override;

 private:
  const FPlugInDocTemplate* GetPlugInTemplate() const;
  void FillCacheKey();
  void OfferSavedEntries();
  bool WriteCacheFile();
  bool Post(const std::string& address, bool binary);

  void OnUpdateSave(CCmdUI& command);
  void OnSummaryInfo();
  void OnUpdateSummaryInfo(CCmdUI& command);

  FORMCACHE cache_;
  FORMCACHEKEY cache_key_;
  CacheMatch cache_match_ = CacheMatch::None;
  bool closing_ = false;
};
