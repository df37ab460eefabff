#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <utility>

// Base of the library's exceptions. They are thrown by value and caught by reference.
class CException : public std::exception {
 public:
  // What to tell the user; empty when the exception has nothing of its own to say.
  virtual std::string GetErrorMessage() const { return {}; }

  // Shows the exception's message, or a general one.
  virtual void ReportError() const;
};

// Ends an operation whose failure the user has already been told about.
class CUserException : public CException {
 public:
  void ReportError() const override {}
};

// A file or a stream could not be opened, read, written or removed.
class CFileException : public CException {
 public:
  // `error` is a system error code or a storage result.
  explicit CFileException(DWORD error, std::string path = {}) : error_(error), path_(std::move(path)) {}

  std::string GetErrorMessage() const override;
  DWORD error() const { return error_; }

 private:
  DWORD error_;
  std::string path_;
};

// An archive ended before the data that its reader expected.
class CArchiveException : public CException {
 public:
  std::string GetErrorMessage() const override;
};

// An OLE call failed.
class COleException : public CException {
 public:
  explicit COleException(HRESULT result) : result_(result) {}

  HRESULT result() const { return result_; }

 private:
  HRESULT result_;
};

inline void ThrowIfFailed(HRESULT result) {
  if (FAILED(result)) throw COleException(result);
}
