#pragma once

#include <string>
#include <utility>

class CArchive;
class FORMMODEL;

// Writes a form's values as comma-separated text: a line of field names and a line of values, in filling order.
class CSVEXPORT {
 public:
  explicit CSVEXPORT(std::string path) : path_(std::move(path)) {}

  // All or nothing. A failure is reported to the user.
  bool Write(const FORMMODEL& model) const;

 private:
  static void WriteHeader(CArchive& archive, const FORMMODEL& model);
  static void WriteRecord(CArchive& archive, const FORMMODEL& model);

  std::string path_;
};
