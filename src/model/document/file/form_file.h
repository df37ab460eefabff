#pragma once

// The stream "Contents" of a form file:
//
//   the banner record, and the record of the viewer version that the form needs
//   the body, a group of the sections and records below
//   the document's OLE items
//   the image list

#include <cstdint>
#include <string_view>

#include "model/records/record_archive.h"

inline constexpr RecordTag kBannerRecord = 0x8A;
inline constexpr RecordTag kViewerVersionRecord = 0x8B;
inline constexpr RecordTag kBodyGroup = 'z';
inline constexpr RecordTag kEmbeddedImagesGroup = 'y';

inline constexpr uint16_t kViewerVersion = 0;

enum BodyTag : RecordTag {
  kTypefacesSection = 40,
  kObjectsSection = 41,
  kDatabaseLinksSection = 43,  // Only in older forms.
  kOldTypefacesSection = 44,   // Likewise.
  kAttributeTablesSection = 46,
  kEncryptListSection = 47,
  kBlobsSection = 48,
  kPagesSection = 66,
  kLayoutsSection = 67,
  kFillOrderSection = 68,
  kFormulasSection = 71,
  kSpecialFieldsSection = 72,
  kBareFormSection = 73,
  kStyleObjectsSection = 74,
  kPrintJobSection = 75,
  kFirstOptionsRecord = 0x9A,
  kLastOleNumberRecord = 0x9B,
  kSecondOptionsRecord = 0x9C,
  kPageSizeRecord = 0x9D,
  kHostRecord = 0x9E,
  kMarkerRecord = 0x9F,
  kTipTextRecord = 0xA0,
};

// The other elements of the compound file.
inline constexpr std::string_view kImagesStorage = "Images";
inline constexpr std::string_view kCodeStorage = "Code Storage";
inline constexpr std::string_view kAttachmentsStorage = "Attachments";
inline constexpr std::string_view kEmbeddedFontStream = "EmbeddedFontStream";
inline constexpr std::string_view kCounterStream = "CounterStream";
inline constexpr std::string_view kSummaryInfoStream = "VLSummaryInfo";
