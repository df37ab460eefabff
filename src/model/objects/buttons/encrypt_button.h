#pragma once

#include "model/objects/buttons/button.h"

// A button that refers to one of the form's encryption records. Pressing it runs nothing.
class FEncryptButton : public FBUTTON {
 public:
  static constexpr uint32_t kNoRecord = 0xFFFFFFFF;

  FEncryptButton();

  ObjectType GetType() const override { return ObjectType::EncryptButton; }
  std::unique_ptr<FORMOBJ> Clone() const override;  // The copy has no record.
  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;

  uint32_t GetRecordId() const { return record_id_; }
  void SetRecordId(uint32_t id) { record_id_ = id; }
  void SetEncrypted(bool encrypted) { encrypted_ = encrypted; }

  void FireClick(void*) override {}
  std::string GetCaption() const override { return encrypted_ ? decrypt_caption_ : encrypt_caption_; }

 private:
  uint32_t record_id_ = kNoRecord;
  bool encrypted_ = false;
  std::string encrypt_caption_;
  std::string decrypt_caption_;
};
