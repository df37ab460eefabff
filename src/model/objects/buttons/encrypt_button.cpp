/*
 * Holds two captions and a record id, and stores them as tagged records inside one group after the
 * shared button sections. Reading goes by tag, so the records may come in any order, and one that
 * is absent leaves the present value, at first the default caption from the resources. The
 * encrypted flag chooses the caption but is not stored, so whoever loads the button must set it
 * again.
 */
#include "model/objects/buttons/encrypt_button.h"

#include "framework/base/text.h"
#include "resources/objects_ids.h"

namespace {

constexpr RecordTag kSettingsRecord = 0x81;
constexpr RecordTag kEncryptCaptionRecord = 0x82;
constexpr RecordTag kDecryptCaptionRecord = 0x83;

}  // namespace

FEncryptButton::FEncryptButton()
    : encrypt_caption_(LoadText(IDS_ENCRYPT_CAPTION)), decrypt_caption_(LoadText(IDS_DECRYPT_CAPTION)) {}

std::unique_ptr<FORMOBJ> FEncryptButton::Clone() const {
  auto copy = std::make_unique<FEncryptButton>();
  if (!copy->InitAsCopyOf(*this)) return nullptr;
  copy->encrypted_ = encrypted_;
  copy->encrypt_caption_ = encrypt_caption_;
  copy->decrypt_caption_ = decrypt_caption_;
  return copy;
}

void FEncryptButton::Write(RECORDARCHIVE& records, RecordTag tag) {
  records.WriteGroup(tag, [&] {
    WriteSharedSections(records);
    records.WriteRecord(kSettingsRecord, [&] {
      records.Write<uint8_t>(IsPrinted());
      records.Write<uint32_t>(record_id_);
    });
    records.WriteRecord(kEncryptCaptionRecord, [&] { WriteCaption(records, encrypt_caption_); });
    records.WriteRecord(kDecryptCaptionRecord, [&] { WriteCaption(records, decrypt_caption_); });
  });
}

void FEncryptButton::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kSettingsRecord:
        // The length precedes the contents and has to be consumed before the first value.
        records.ReadLength();
        SetPrinted(records.Read<uint8_t>() != 0);
        record_id_ = records.Read<uint32_t>();
        return true;
      case kEncryptCaptionRecord:
      case kDecryptCaptionRecord:
        records.ReadLength();
        (tag == kEncryptCaptionRecord ? encrypt_caption_ : decrypt_caption_) = ReadCaption(records);
        return true;
      default:
        // Tags that are not the button's own go to the base classes, whose answer is passed on.
        return ReadSharedSection(records, tag, typefaces);
    }
  });
}
