#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/records/record_archive.h"

class FFIELD;
class FORMMODEL;

// The fields in the order in which the user tabs through them; they belong to the form's object lists. A field that the
// form does not have has no place.
class FILLORDER {
 public:
  static constexpr uint16_t kNotFound = 0xFFFF;

  explicit FILLORDER(const FORMMODEL& model) : model_(model) {}

  int GetCount() const { return static_cast<int>(fields_.size()); }
  FFIELD* GetAt(int index) const;  // Also null outside the order.
  auto begin() const { return fields_.begin(); }
  auto end() const { return fields_.end(); }

  bool Contains(const FFIELD* field) const { return IndexOf(field) != kNotFound; }
  uint16_t IndexOf(const FFIELD* field) const;
  FFIELD* FindById(uint16_t id) const;
  // With `after_last_match` the search goes round from there, so that names asked for in order are found at once.
  // Table cells answer only to names that end in "]".
  FFIELD* FindByName(std::string_view name, bool after_last_match);

  void Append(FFIELD& field);

  void Write(RECORDARCHIVE& records, RecordTag section) const;
  // Reads the ids. The places stay null until `BindFields`, since later sections of a file can still replace fields.
  void Read(RECORDARCHIVE& records);
  // Finds the field of each id, and drops the places of ids that name none.
  void BindFields();

 private:
  void ReadIds(RECORDARCHIVE& records);

  const FORMMODEL& model_;
  std::vector<FFIELD*> fields_;
  std::vector<uint16_t> stored_ids_;  // One for each place, by which the places are bound again.
  mutable std::optional<std::vector<FFIELD*>> sorted_by_id_;  // Built by the first lookup after a change.
  int last_match_ = -1;
};
