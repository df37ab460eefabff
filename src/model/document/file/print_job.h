#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "model/records/record_archive.h"

// What the external print program needs to know to print a copy of the form.
struct PrintJob {
  // The job is one record.
  void Write(RECORDARCHIVE& records) const;
  bool ReadElement(RECORDARCHIVE& records, RecordTag tag);  // False for any other tag.

  uint16_t first_page = 0;
  uint16_t last_page = 0;
  std::string title;
  std::string driver;
  std::string device;
  std::string port;
  DEVMODEA device_mode{};
  bool present = false;  // It came from a file.
};
