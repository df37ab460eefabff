#pragma once

#include "framework/base/export.h"

struct I_VLMessage;

// A mail message: its subject and text, its recipients and its attached files.
class VELLUM_EXPORT VLMessage {
 public:
  explicit VLMessage(I_VLMessage* body = nullptr);
  ~VLMessage();
  VLMessage(const VLMessage&) = delete;
  VLMessage& operator=(const VLMessage&) = delete;

  void AddFileDesc(const char* path, const char* title);

 private:
  I_VLMessage* body_;
};
