#pragma once

#include <windows.h>

#include <ddeml.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/base/object.h"

class CDdeServer;

enum class DdeResult {
  Done = 0,
  NotReady = 2,
  Failed = 3,
  Conflict = 4,  // A client cannot become a server.
  NoTimer = 5,
  Cancelled = 6,
  NoProgramPath = 61441,
  ProgramDidNotStart = 61442,
};

// What the topics say when a window or a document is about to close.
enum class CloseAnswer { Close = 0, StayOpen = 8, NoAnswer = 9 };

// A name as the DDE library holds it. Null when the library refuses it.
class DdeString {
 public:
  DdeString(DWORD instance, const std::string& text);
  DdeString(DdeString&& other) noexcept;
  ~DdeString();

  operator HSZ() const { return handle_; }
  bool Equals(HSZ other) const { return DdeCmpStringHandles(handle_, other) == 0; }

 private:
  DWORD instance_;
  HSZ handle_;
};

// The paths of the open documents, by which a client names them.
using DDEDOCNAMES = std::vector<DdeString>;

// The arguments of the DDE library's callback.
struct DdeTransaction {
  UINT type;
  UINT format;
  HCONV conversation;
  HSZ topic;
  HSZ item;  // The service, in a request to connect.
  HDDEDATA data;
  ULONG_PTR first_word;
  ULONG_PTR second_word;
};

// Something that a server offers its clients besides the System topic.
class CDdeTopic {
 public:
  virtual ~CDdeTopic() = default;

  // None when the transaction is not this topic's.
  virtual std::optional<HDDEDATA> OnTransaction(const CDdeServer&, const DdeTransaction&) { return std::nullopt; }
  virtual void Detach() {}

  // What the topic adds to the System topic's answers.
  virtual std::string GetTopicNames() const { return {}; }
  virtual std::string GetFormats() const { return {}; }
  virtual std::string GetHelp() const { return {}; }

  virtual CloseAnswer OnApplicationClose(bool /*forced*/) { return CloseAnswer::NoAnswer; }
  virtual CloseAnswer OnDocumentClose(const std::string& /*path*/, bool /*forced*/) { return CloseAnswer::NoAnswer; }
};

// A link to an outside program that is driven by DDE.
class CDdeAppLink : public CDdeTopic {
 public:
  virtual DdeResult Send(CDdeServer& server) = 0;

 protected:
  // Whether a top-level window has one of these titles.
  static bool WindowExists(const std::vector<std::string>& titles);

  // Keeps messages flowing until it has. Every ten seconds `question_id` asks whether to go on; with 0 it gives up.
  static DdeResult WaitForWindow(const CDdeServer& server, UINT question_id, const std::vector<std::string>& titles);
};

// One instance of the system's DDE library: a client only, or a server named after the module. A server gets its
// transactions only while it is the application's.
class CDdeServer : public CObject {
 public:
  CDdeServer() = default;
  ~CDdeServer() override;
  CDdeServer(const CDdeServer&) = delete;
  CDdeServer& operator=(const CDdeServer&) = delete;

  // Does nothing the second time.
  DdeResult Initialize(HWND owner, bool client_only);
  DWORD instance() const { return instance_; }
  HWND owner() const { return owner_; }

  DdeResult CallLink(CDdeAppLink& link);
  HDDEDATA CreateTextData(const std::string& text, HSZ item, UINT flags = 0) const;

  // The topics are borrowed.
  void AddTopic(CDdeTopic& topic) { topics_.push_back(&topic); }
  void RemoveTopic(CDdeTopic& topic);

  // The last answer that a topic gives counts.
  CloseAnswer QueryClose(bool forced);
  CloseAnswer NotifyTopics(const std::string& document_path, bool forced);

  HDDEDATA OnTransaction(const DdeTransaction& transaction);

  // Empty unless a transaction is being answered.
  const DDEDOCNAMES& document_names() const { return document_names_; }

 private:
  std::optional<HDDEDATA> AnswerSystemTopic(const DdeTransaction& transaction) const;
  std::optional<std::string> GetSystemItem(HSZ item) const;
  DDEDOCNAMES NameDocuments() const;

  std::vector<CDdeTopic*> topics_;
  DWORD instance_ = 0;
  HWND owner_ = nullptr;
  std::optional<DdeString> service_;  // None for a client.
  DDEDOCNAMES document_names_;
};

// The module's file name without its extension and its spaces.
std::string GetDdeServiceName();

// The program's own server, which the application hands over; null while it has none.
CDdeServer* GetDdeServer();
void SetProgramDdeServer(CDdeServer* server);
