#pragma once

#include "framework/base/exception.h"
#include "framework/base/text.h"

// A failure whose code is the string id of the message that explains it.
class CIntException : public CException {
 public:
  static constexpr int kUnsupportedFormat = 198;
  static constexpr int kInsufficientMemory = 201;

  explicit CIntException(int code) : code_(code) {}

  int code() const { return code_; }
  std::string GetErrorMessage() const override { return LoadText(code_); }

 private:
  int code_;
};

// Refuses a file whose content makes no sense.
[[noreturn]] inline void ThrowUnsupportedFormat() { throw CIntException(CIntException::kUnsupportedFormat); }

[[noreturn]] inline void ThrowInsufficientMemory() { throw CIntException(CIntException::kInsufficientMemory); }
