#pragma once

#include <string>

#include "framework/base/object.h"
#include "model/records/intrusive_list.h"

// A link to an outside program that is driven by DDE.
class CDdeAppLink : public QLELEMENT {};

// The system's DDE library, as a client or as a server.
class CDdeServer : public CObject {
 public:
  // What the topics say when a window or a document is about to close.
  enum class CloseAnswer { StayOpen = 8, NoAnswer = 9 };

  void RemoveTopic(CDdeAppLink& topic);
  CloseAnswer QueryClose(bool forced);
  CloseAnswer NotifyTopics(const std::string& document_path, bool forced);
};
