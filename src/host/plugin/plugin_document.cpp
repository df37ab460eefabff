#include "host/plugin/plugin_document.h"

#include <algorithm>

#include "framework/base/library_call.h"
#include "framework/base/text.h"
#include "framework/documents/view.h"
#include "framework/windows/message_box.h"
#include "host/application/summary_info.h"
#include "host/plugin/browser.h"
#include "host/plugin/plugin_template.h"
#include "host/plugin/post_data.h"
#include "host/plugin/url.h"
#include "resources/command_ids.h"
#include "resources/filling_ids.h"

const MessageMap& FPLUGINDOCUMENT::GetMessageMap() const {
  static const MessageMap map = FILLDOCUMENT::GetMessageMap().With({
      on::Command(ID_FILE_SAVE, &FPLUGINDOCUMENT::SaveToCache),
      on::Update(ID_FILE_SAVE, &FPLUGINDOCUMENT::OnUpdateSave),
      on::Command(ID_SUMMARY_INFO, &FPLUGINDOCUMENT::OnSummaryInfo),
      on::Update(ID_SUMMARY_INFO, &FPLUGINDOCUMENT::OnUpdateSummaryInfo),
  });
  return map;
}

const FPlugInDocTemplate* FPLUGINDOCUMENT::GetPlugInTemplate() const {
  return dynamic_cast<const FPlugInDocTemplate*>(GetDocTemplate());
}

std::string FPLUGINDOCUMENT::GetStreamUrl() const {
  const FPlugInDocTemplate* origin = GetPlugInTemplate();
  return origin ? origin->stream_url() : std::string();
}

bool FPLUGINDOCUMENT::OnOpenDocument(const std::string& path) {
  // A local form is handed over as it lies, and others may want it too. Anything else is the browser's own copy.
  const bool is_local = ToUpper(UrlToLocalPath(GetStreamUrl())) == path;
  if (!(is_local ? OpenFormCopy(path) : OpenFormDirectly(path))) return false;
  AssignPathName(path);

  FillCacheKey();
  cache_match_ = cache_.Lookup(cache_key_);
  ResetFieldsToDefaults(false);
  OfferSavedEntries();

  // Only now do commands get through: one that came during the question would have opened an editor on a default.
  if (closing_ || !CreateRecordController(false)) return false;
  if (CView* view = GetFirstView()) view->PostMessage(WM_COMMAND, ID_FORM_OPENED);
  return true;
}

void FPLUGINDOCUMENT::FillCacheKey() {
  FormsDocSummaryInfo summary;
  summary.Read(GetRootStorage());
  const std::string url = GetStreamUrl();
  cache_key_ = {.form_file_name = GetUrlFileName(url),
                .url = url,
                .title = summary.GetTitle(),
                .version_major = static_cast<int32_t>(summary.GetVersionMajor()),
                .version_minor = static_cast<int32_t>(summary.GetVersionMinor())};
}

void FPLUGINDOCUMENT::OfferSavedEntries() {
  if (cache_key_.cache_file_path.empty()) return;
  const UINT question = cache_match_ == CacheMatch::OtherVersion ? IDS_ASK_RETRIEVE_OTHER_VERSION : IDS_ASK_RETRIEVE;
  if (ShowMessage(question, MB_YESNO) == IDYES) ImportContents(ValueOrigin::Restored, cache_key_.cache_file_path);
}

// The page is going away, so the user cannot be sent back to a field.
bool FPLUGINDOCUMENT::ValidateFields(bool show_message, bool make_current) {
  return closing_ || FILLDOCUMENT::ValidateFields(show_message, make_current);
}

// A form that came without an address has no place in the cache, so keeping its entries is not even offered.
void FPLUGINDOCUMENT::SaveToCache() {
  if (!FORMCACHE::CanRegister(cache_key_)) return;
  if (!closing_) {
    SaveBetweenFields([this] { return WriteCacheFile(); });
  } else if (ConfirmLeaveField(LeaveMode::Quietly)) {
    WriteCacheFile();
  }
}

bool FPLUGINDOCUMENT::WriteCacheFile() {
  ShowMessage(IDS_ENTRIES_WILL_BE_SAVED);

  // Asking first also starts a damaged cache afresh, which must not happen once our file is in it.
  const bool indexed = cache_.IsRegistered(cache_key_);
  // Another page may have kept the same form meanwhile, and the next visit is offered the entries kept last.
  const bool registered = cache_match_ == CacheMatch::SameVersion && cache_.IsKeptLast(cache_key_);
  if (cache_key_.cache_file_path.empty()) cache_.MakeCacheFileName(cache_key_);

  const bool was_modified = IsModified();
  if (!ExportContents(cache_key_.cache_file_path)) return false;
  if (registered || cache_.Register(cache_key_)) {
    cache_match_ = CacheMatch::SameVersion;
    return true;
  }
  // A file that the index does not name is never offered, and stays until the cache is started afresh.
  if (!indexed) DeleteFile(cache_key_.cache_file_path.c_str());
  if (was_modified) MarkAllFieldsModified();
  ShowMessage(IDS_ENTRIES_NOT_SAVED);
  return false;
}

void FPLUGINDOCUMENT::OnCloseDocument() {
  if (std::exchange(closing_, true)) return;  // The browser has called in again while we ask.
  const LibraryCall call;                     // The document outlives its closing until we return.
  if (IsModified() && FORMCACHE::CanRegister(cache_key_) && ShowMessage(IDS_ASK_SAVE_ENTRIES, MB_YESNO) == IDYES) {
    SaveToCache();
  }
  FDOCUMENT::OnCloseDocument();
  DeleteFormCopy();
}

void FPLUGINDOCUMENT::Submit(const std::string& address, bool binary) {
  if (!ConfirmLeaveField(GetAppMode())) return;
  const Watched<FPLUGINDOCUMENT> self(this);
  const bool posted = Post(address, binary);
  if (!self) return;
  if (posted) {
    RestartFilling();
  } else {
    ResumeFilling();
  }
}

// Says why when nothing was posted.
bool FPLUGINDOCUMENT::Post(const std::string& address, bool binary) {
  const auto refuse = [](UINT message) {
    ShowMessage(message);
    return false;
  };
  if (!MayLoadInPage(address, GetStreamUrl())) return refuse(IDS_ADDRESS_REFUSED);
  if (binary) return refuse(IDS_NO_BINARY_SUBMISSION);
  const FPlugInDocTemplate* origin = GetPlugInTemplate();
  if (!origin) return refuse(IDS_SUBMISSION_FAILED);

  const BrowserVersion browser = GetBrowserMajorVersion(NPN_UserAgent(origin->instance()));
  if (browser.major < kOldestSubmittingBrowser) return refuse(IDS_BROWSER_TOO_OLD);

  const std::string data = BuildUrlEncodedPost(GetFormModel().GetFillOrder(), browser.recognised);
  // Marks never repeat, so that the notice of a post of a form that has gone is taken for no other.
  static uintptr_t last_mark = 0;
  const PendingPost& post = pending_posts_.emplace_back(++last_mark, IsModified());
  void* notify_data = reinterpret_cast<void*>(post.mark);
  const NPError result =
      NPN_PostURLNotify(origin->instance(), address.c_str(), kSamePage, data.size(), data.data(), false, notify_data);
  if (result == NPERR_NO_ERROR) return true;
  TakePost(notify_data);
  return refuse(result == NPERR_INCOMPATIBLE_VERSION_ERROR ? IDS_BROWSER_TOO_OLD : IDS_SUBMISSION_FAILED);
}

std::optional<FPLUGINDOCUMENT::PendingPost> FPLUGINDOCUMENT::TakePost(const void* notify_data) {
  const auto post = std::ranges::find(pending_posts_, reinterpret_cast<uintptr_t>(notify_data), &PendingPost::mark);
  if (post == pending_posts_.end()) return std::nullopt;
  const PendingPost taken = *post;
  pending_posts_.erase(post);
  return taken;
}

// Filling started afresh once the browser took the post, as if the entries had gone; when they did not get there,
// they are the user's again, to be kept or sent once more.
bool FPLUGINDOCUMENT::OnPostNotified(const void* notify_data, NPReason reason) {
  const std::optional<PendingPost> post = TakePost(notify_data);
  if (!post) return false;
  if (reason == NPRES_DONE) return true;
  if (post->had_changes) MarkAllFieldsModified();
  ShowMessage(IDS_SUBMISSION_FAILED);
  return true;
}

void FPLUGINDOCUMENT::OnUpdateSave(CCmdUI& command) {
  if (!FORMCACHE::CanRegister(cache_key_)) return command.Enable(false);
  OnUpdateSaveData(command);
}

void FPLUGINDOCUMENT::OnSummaryInfo() {
  FormsDocSummaryInfo summary;
  summary.Read(GetRootStorage());
  summary.DoDialog(true);
}

void FPLUGINDOCUMENT::OnUpdateSummaryInfo(CCmdUI& command) { command.Enable(); }
