#pragma once

#include <cstdint>
#include <vector>

#include "model/records/record_archive.h"

class FORMMODEL;

// Puts a field under the encryption record that one of the form's encrypt buttons refers to.
struct ENCRYPTENTRY {
  void Write(RECORDARCHIVE& records, RecordTag tag) const;
  void Read(RECORDARCHIVE& records);
  bool operator==(const ENCRYPTENTRY&) const = default;

  uint16_t field_id = 0xFFFF;
  uint32_t record_id = 0xFFFFFFFF;
};

// Which fields the form's encrypt buttons are meant for. It holds ids only, and no key or password.
class ENCRYPTLIST {
 public:
  explicit ENCRYPTLIST(const FORMMODEL& model) : model_(model) {}

  const std::vector<ENCRYPTENTRY>& entries() const { return entries_; }
  void Add(const ENCRYPTENTRY& entry) { entries_.push_back(entry); }
  void RemoveAll() { entries_.clear(); }

  // First drops the entries whose button or field is no longer on the form.
  void Write(RECORDARCHIVE& records, RecordTag section);
  void Read(RECORDARCHIVE& records);

 private:
  void Prune();

  const FORMMODEL& model_;
  uint32_t header_ = 0;  // Carried unchanged.
  std::vector<ENCRYPTENTRY> entries_;
};
