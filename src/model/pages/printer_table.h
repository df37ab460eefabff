#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/geometry.h"
#include "framework/gdi/device_context.h"
#include "framework/printing/printer_settings.h"
#include "model/drawing/output_kind.h"

class RECORDARCHIVE;

// A printer that page layouts name by id, with its resolutions.
struct PRINTERINFO {
  PrinterNames names;
  uint16_t id = 0;
  std::array<CSize, 2> resolution;  // Upright and landscape; 0 until asked for.
};

// The printers that page layouts name by id, and the one device context on which text is measured for them. It holds a
// single nameless record, which stands for the application's default printer, or for the screen when there is none.
class PRINTERTABLE {
 public:
  static constexpr uint16_t kAnyPrinterId = 0xFFFF;

  struct Match {
    size_t index;
    int score;  // 90 for the device, 9 for the driver, 1 for the port.
  };

  PRINTERTABLE() = default;
  PRINTERTABLE(const PRINTERTABLE&) = delete;
  PRINTERTABLE& operator=(const PRINTERTABLE&) = delete;

  void Reset();

  const PRINTERINFO* FindById(uint16_t id) const;
  // The record that agrees best with `names`; the current one if no device or driver does.
  Match FindByNames(const PrinterNames& names) const;
  uint16_t GetIdByNames(const PrinterNames& names) const;
  const PrinterNames& GetCurrentNames() const;

  // The printer's device context, mapped to twips. Every call needs its ReleaseDC: see PrinterDC.
  HDC GetDC(PrinterRef printer);
  void ReleaseDC();
  // Pixels per inch.
  CSize GetResolution(PrinterRef printer);

  void WriteRecord(RECORDARCHIVE& records, uint8_t group_tag, uint16_t id) const;
  // Reads the group whose tag has been read. Returns the id of the printer that it names, or `id` if it names none.
  uint16_t ReadRecord(RECORDARCHIVE& records, uint16_t id) const;

 private:
  void AddEmptyPrinter();
  size_t IndexOf(uint16_t id) const;

  std::vector<PRINTERINFO> printers_;
  size_t current_index_ = 0;
  uint16_t next_id_ = kDefaultPrinterId;
  UniqueDC printer_dc_;                   // Kept between uses, since it is slow to make.
  std::unique_ptr<CClientDC> screen_dc_;  // Stands in for it, while in use.
  uint16_t cached_id_ = 0;
  int use_count_ = 0;
};

// The application's table, already reset.
PRINTERTABLE& GetPrinterTable();
void ReleasePrinterTable();

// Borrows a printer's device context from the application's table.
class PrinterDC {
 public:
  explicit PrinterDC(PrinterRef printer = {}) : dc_(GetPrinterTable().GetDC(printer)) {}
  ~PrinterDC() { GetPrinterTable().ReleaseDC(); }
  PrinterDC(const PrinterDC&) = delete;
  PrinterDC& operator=(const PrinterDC&) = delete;

  operator HDC() const { return dc_; }

 private:
  HDC dc_;
};
