/*
 * Stores a print job as one record of fixed layout: page range, four counted texts, the start of
 * the device mode and two user settings. No tags separate these fields, so Write and ReadElement
 * must handle the same ones in the same order.
 */
#include "model/document/file/print_job.h"

#include <cstddef>

#include "model/system/user_settings.h"

namespace {

constexpr RecordTag kJobRecord = 0x81;

// Only the members that 16-bit Windows had are stored, up to and including dmTTOption.
constexpr size_t kStoredDeviceModeSize = offsetof(DEVMODEA, dmCollate);
constexpr WORD kStoredDeviceModeVersion = 0x030A;
// Keeps bits 0 to 4 and 8 to 14. DM_COLLATE, 0x8000, is cleared, since dmCollate is not stored.
constexpr DWORD kStoredDeviceModeFields = 0x7F1F;
static_assert(kStoredDeviceModeSize == 68);

void ReadDeviceMode(RECORDARCHIVE& records, DEVMODEA& mode) {
  // Only 68 bytes come from the file, so the members behind them must be zeroed first.
  mode = {};
  records.archive().ReadExactly(&mode, kStoredDeviceModeSize);
  mode.dmSpecVersion = kStoredDeviceModeVersion;
  // The size has to describe the structure in memory, whatever the file says, and no driver data
  // follows it.
  mode.dmSize = sizeof mode;
  mode.dmDriverExtra = 0;
  mode.dmFields &= kStoredDeviceModeFields;
}

}  // namespace

void PrintJob::Write(RECORDARCHIVE& records) const {
  records.WriteRecord(kJobRecord, [&] {
    records.Write<uint16_t>(first_page);
    records.Write<uint16_t>(last_page);
    for (const std::string* text : {&title, &driver, &device, &port}) {
      // The count leaves out the zero byte: "LPT1" stores 4, and the reader asks for 5.
      records.Write<uint16_t>(text->size());
      records.WriteText(*text);
    }
    records.WriteBytes(&device_mode, kStoredDeviceModeSize);
    records.Write<uint16_t>(GetUserSettings().print_pattern_fine);
    records.Write<uint16_t>(GetUserSettings().print_shade_fine);
  });
}

bool PrintJob::ReadElement(RECORDARCHIVE& records, RecordTag tag) {
  if (tag != kJobRecord) return false;
  records.ReadLength();
  first_page = records.Read<uint16_t>();
  last_page = records.Read<uint16_t>();
  for (std::string* text : {&title, &driver, &device, &port}) {
    *text = records.ReadText(records.Read<uint16_t>() + 1);
  }
  ReadDeviceMode(records, device_mode);
  records.Skip(2 * sizeof(uint16_t));  // The writer's print settings; the user keeps their own.
  present = true;
  return true;
}
