#include "model/document/filling_order.h"

#include <algorithm>
#include <unordered_map>

#include "framework/base/int_exception.h"
#include "model/document/form_model.h"
#include "model/objects/field/field.h"

namespace {

constexpr RecordTag kIdsGroup = '1';
constexpr uint16_t kIdSize = sizeof(uint16_t);

// A field's value is posted and saved once for each of its places, and a place costs the file only two bytes; the
// places of a field beyond these are dropped.
constexpr int kMostPlacesOfOneField = 16;

}  // namespace

FFIELD* FILLORDER::GetAt(int index) const { return index >= 0 && index < GetCount() ? fields_[index] : nullptr; }

uint16_t FILLORDER::IndexOf(const FFIELD* field) const {
  const auto place = std::find(begin(), end(), field);
  return field && place != end() ? place - begin() : kNotFound;
}

FFIELD* FILLORDER::FindById(uint16_t id) const {
  if (!sorted_by_id_) {
    sorted_by_id_ = fields_;
    std::erase(*sorted_by_id_, nullptr);
    std::sort(sorted_by_id_->begin(), sorted_by_id_->end(),
              [](const FFIELD* a, const FFIELD* b) { return a->GetFieldId() < b->GetFieldId(); });
  }
  // Most forms number their fields 1, 2, 3..., and a recalculation asks for each of them several times.
  if (const size_t place = id - 1u; place < sorted_by_id_->size() && (*sorted_by_id_)[place]->GetFieldId() == id) {
    return (*sorted_by_id_)[place];
  }
  const auto found = std::partition_point(sorted_by_id_->begin(), sorted_by_id_->end(),
                                          [id](const FFIELD* field) { return field->GetFieldId() < id; });
  return found != sorted_by_id_->end() && (*found)->GetFieldId() == id ? *found : nullptr;
}

FFIELD* FILLORDER::FindByName(std::string_view name, bool after_last_match) {
  const bool cells_too = name.ends_with(']');
  const int start = after_last_match ? last_match_ + 1 : 0;
  for (int step = 0; step < GetCount(); ++step) {
    const int index = (start + step) % GetCount();
    FFIELD* field = fields_[index];
    if (!field) return nullptr;
    if ((cells_too || field->GetType() != ObjectType::Cell) && field->GetName() == name) {
      last_match_ = index;
      return field;
    }
  }
  return nullptr;
}

void FILLORDER::Append(FFIELD& field) {
  fields_.push_back(&field);
  stored_ids_.push_back(field.GetFieldId());
  sorted_by_id_.reset();
}

void FILLORDER::Write(RECORDARCHIVE& records, RecordTag section) const {
  records.WriteGroup(section, [&] {
    records.WriteGroup(kIdsGroup, [&] {
      records.WriteTag(kArrayRecord);
      records.Write<uint16_t>(GetCount());
      records.Write<uint16_t>(kIdSize);
      for (int index = 0; index < GetCount(); ++index) {
        records.Write<uint16_t>(fields_[index] ? fields_[index]->GetFieldId() : stored_ids_[index]);
      }
    });
  });
}

void FILLORDER::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kIdsGroup) return false;
    ReadIds(records);
    return true;
  });
}

// The group holds the array record and nothing else, so neither its tag nor the group's end is looked at.
void FILLORDER::ReadIds(RECORDARCHIVE& records) {
  records.ReadTag();
  const int count = records.Read<int16_t>();
  const uint16_t element_size = records.Read<uint16_t>();
  if (count > 0 && element_size < kIdSize) ThrowUnsupportedFormat();

  std::vector<uint16_t> ids;
  std::unordered_map<uint16_t, int> places;
  for (int index = 0; index < count; ++index) {
    const uint16_t id = records.Read<uint16_t>();
    if (id == FFIELD::kNoId || ++places[id] <= kMostPlacesOfOneField) ids.push_back(id);
    records.Skip(element_size - kIdSize);
  }
  records.ReadTag();

  stored_ids_ = std::move(ids);
  fields_.assign(stored_ids_.size(), nullptr);
  sorted_by_id_.reset();
  last_match_ = -1;
}

// Other writers list every cell of a table, and a table that cannot be built is left out of the form with its cells;
// their places go too, so that nothing that walks the order meets a field that is not there.
void FILLORDER::BindFields() {
  std::unordered_map<uint16_t, FFIELD*> fields_by_id;
  model_.ForEachField([&](FFIELD& field) { fields_by_id.try_emplace(field.GetFieldId(), &field); });
  std::vector<FFIELD*> fields;
  std::vector<uint16_t> ids;
  for (const uint16_t id : stored_ids_) {
    if (const auto found = fields_by_id.find(id); found != fields_by_id.end()) {
      fields.push_back(found->second);
      ids.push_back(id);
    }
  }
  fields_ = std::move(fields);
  stored_ids_ = std::move(ids);
  sorted_by_id_.reset();
  last_match_ = -1;
}
