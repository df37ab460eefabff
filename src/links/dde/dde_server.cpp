#include "links/dde/dde_server.h"

#include <algorithm>

#include "framework/base/library_call.h"
#include "framework/base/module.h"
#include "framework/base/scope.h"
#include "framework/documents/application.h"
#include "framework/documents/document.h"
#include "framework/documents/document_template.h"
#include "framework/io/path.h"
#include "framework/windows/message_box.h"
#include "framework/windows/message_loop.h"
#include "model/system/application_services.h"

namespace {

constexpr size_t kMostDocumentNames = 100;

CDdeServer* program_server = nullptr;
constexpr UINT_PTR kWaitTimer = 1334;
constexpr UINT kTickMs = 1000;
constexpr int kTicksBeforeAsking = 10;

HDDEDATA CALLBACK DdeCallback(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item, HDDEDATA data,
                              ULONG_PTR first_word, ULONG_PTR second_word) {
  CDdeServer* server = GetDdeServer();
  const DdeTransaction transaction{type, format, conversation, topic, item, data, first_word, second_word};
  return server ? GuardedCall([&] { return server->OnTransaction(transaction); }, nullptr) : nullptr;
}

template <class Ask>
CloseAnswer LastAnswer(const std::vector<CDdeTopic*>& topics, Ask ask) {
  CloseAnswer last = CloseAnswer::NoAnswer;
  for (CDdeTopic* topic : topics) {
    if (const CloseAnswer answer = ask(*topic); answer != CloseAnswer::NoAnswer) last = answer;
  }
  return last;
}

}  // namespace

std::string GetDdeServiceName() {
  std::string name = WithoutExtension(FileNameOf(GetModulePath()));
  std::erase(name, ' ');
  return name;
}

DdeString::DdeString(DWORD instance, const std::string& text)
    : instance_(instance), handle_(DdeCreateStringHandle(instance, text.c_str(), CP_WINANSI)) {}

DdeString::DdeString(DdeString&& other) noexcept
    : instance_(other.instance_), handle_(std::exchange(other.handle_, nullptr)) {}

DdeString::~DdeString() {
  if (handle_) DdeFreeStringHandle(instance_, handle_);
}

bool CDdeAppLink::WindowExists(const std::vector<std::string>& titles) {
  // An empty title would match any of the system's hidden windows.
  const auto exists = [](const std::string& title) { return !title.empty() && FindWindow(nullptr, title.c_str()); };
  return std::any_of(titles.begin(), titles.end(), exists);
}

DdeResult CDdeAppLink::WaitForWindow(const CDdeServer& server, UINT question_id,
                                     const std::vector<std::string>& titles) {
  const HWND owner = server.owner();
  if (!SetTimer(owner, kWaitTimer, kTickMs, nullptr)) return DdeResult::NoTimer;
  const ScopeExit stop_timer([&] { KillTimer(owner, kWaitTimer); });

  for (int ticks = 0; !WindowExists(titles);) {
    MSG message;
    if (!IsWindow(owner)) return DdeResult::Cancelled;  // Its timer has gone with it.
    if (!TakeMessage(message)) return DdeResult::Failed;
    if (message.message != WM_TIMER || message.hwnd != owner || message.wParam != kWaitTimer) {
      DispatchMessage(&message);
    } else if (++ticks > kTicksBeforeAsking) {
      if (!question_id || ShowMessage(question_id, MB_RETRYCANCEL) != IDRETRY) return DdeResult::Cancelled;
      ticks = 0;
    }
  }
  return DdeResult::Done;
}

CDdeServer::~CDdeServer() {
  service_.reset();
  if (instance_) DdeUninitialize(instance_);
}

DdeResult CDdeServer::Initialize(HWND owner, bool client_only) {
  if (instance_ && !service_ && !client_only) return DdeResult::Conflict;
  if (instance_) return DdeResult::Done;
  const DWORD flags = client_only ? APPCMD_CLIENTONLY : CBF_FAIL_POKES | APPCMD_FILTERINITS;
  if (DdeInitialize(&instance_, DdeCallback, flags, 0) != DMLERR_NO_ERROR) return DdeResult::Failed;
  owner_ = owner;
  if (client_only) return DdeResult::Done;

  service_.emplace(instance_, GetDdeServiceName());
  return DdeNameService(instance_, *service_, nullptr, DNS_REGISTER) ? DdeResult::Done : DdeResult::Failed;
}

DdeResult CDdeServer::CallLink(CDdeAppLink& link) {
  return instance_ && owner_ ? link.Send(*this) : DdeResult::NotReady;
}

HDDEDATA CDdeServer::CreateTextData(const std::string& text, HSZ item, UINT flags) const {
  auto* bytes = reinterpret_cast<BYTE*>(const_cast<char*>(text.c_str()));
  return DdeCreateDataHandle(instance_, bytes, text.size() + 1, 0, item, CF_TEXT, flags);
}

void CDdeServer::RemoveTopic(CDdeTopic& topic) {
  topic.Detach();
  std::erase(topics_, &topic);
}

CloseAnswer CDdeServer::QueryClose(bool forced) {
  return LastAnswer(topics_, [&](CDdeTopic& topic) { return topic.OnApplicationClose(forced); });
}

CloseAnswer CDdeServer::NotifyTopics(const std::string& document_path, bool forced) {
  return LastAnswer(topics_, [&](CDdeTopic& topic) { return topic.OnDocumentClose(document_path, forced); });
}

HDDEDATA CDdeServer::OnTransaction(const DdeTransaction& transaction) {
  if (!owner_ || !service_) return nullptr;
  if (transaction.type == XTYP_CONNECT && !service_->Equals(transaction.item)) return nullptr;

  const ScopedValue names(document_names_, NameDocuments());
  std::optional<HDDEDATA> answer = AnswerSystemTopic(transaction);
  for (size_t i = 0; !answer && i < topics_.size(); ++i) answer = topics_[i]->OnTransaction(*this, transaction);
  return answer.value_or(nullptr);
}

std::optional<HDDEDATA> CDdeServer::AnswerSystemTopic(const DdeTransaction& transaction) const {
  if (transaction.type != XTYP_CONNECT && transaction.type != XTYP_REQUEST) return std::nullopt;
  if (!DdeString(instance_, SZDDESYS_TOPIC).Equals(transaction.topic)) return std::nullopt;
  if (transaction.type == XTYP_CONNECT) return reinterpret_cast<HDDEDATA>(TRUE);
  const std::optional<std::string> text = GetSystemItem(transaction.item);
  return text ? std::optional(CreateTextData(*text, transaction.item)) : std::nullopt;
}

std::optional<std::string> CDdeServer::GetSystemItem(HSZ item) const {
  const auto is = [&](const char* name) { return DdeString(instance_, name).Equals(item); };
  const auto with_topics = [&](std::string text, std::string (CDdeTopic::*addition)() const) {
    for (const CDdeTopic* topic : topics_) text += (topic->*addition)();
    return text;
  };
  if (is("Topics")) return with_topics("System", &CDdeTopic::GetTopicNames);
  if (is("SysItems") || is("TopicItemList")) return "SysItems\tTopics\tStatus\tFormats\tHelp\tTopicList";
  if (is("Status")) return "Ready";
  if (is("Formats")) return with_topics("TEXT", &CDdeTopic::GetFormats);
  if (is("Help")) return with_topics("App DDE Help:\r\n\nTopicsSupported: System ", &CDdeTopic::GetHelp);
  return std::nullopt;
}

DDEDOCNAMES CDdeServer::NameDocuments() const {
  DDEDOCNAMES names;
  const CDocTemplate* forms = AfxGetApp() ? AfxGetApp()->GetFirstDocTemplate() : nullptr;
  if (!forms) return names;
  for (const CDocument* document : forms->documents()) {
    DdeString name(instance_, document->GetPathName());
    if (name && names.size() < kMostDocumentNames) names.push_back(std::move(name));
  }
  return names;
}

CDdeServer* GetDdeServer() { return program_server; }

void SetProgramDdeServer(CDdeServer* server) { program_server = server; }
