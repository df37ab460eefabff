#include "model/pages/printer_table.h"

#include "framework/base/process_wide.h"
#include "framework/documents/application.h"
#include "model/records/record_archive.h"

namespace {

constexpr RecordTag kNamesRecord = 0x81;
constexpr size_t kStoredNameSize = 34;

constexpr int kDeviceScore = 90;
constexpr int kDriverScore = 9;
constexpr int kPortScore = 1;

ProcessWide<PRINTERTABLE> printer_table;

UniqueDC CreateDefaultPrinterDC() {
  CWinApp* application = AfxGetApp();
  if (!application || !application->printer().LoadDefault()) return {};
  return application->printer().CreatePrinterDC();
}

void MapToTwips(HDC dc) {
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, kTwipsPerInch, kTwipsPerInch, nullptr);
  SetViewportExtEx(dc, GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY), nullptr);
}

}  // namespace

void PRINTERTABLE::Reset() {
  printers_.clear();
  AddEmptyPrinter();
  current_index_ = 0;
}

void PRINTERTABLE::AddEmptyPrinter() { printers_.emplace_back().id = next_id_++; }

const PRINTERINFO* PRINTERTABLE::FindById(uint16_t id) const {
  for (const PRINTERINFO& printer : printers_) {
    if (printer.id == id || id == kAnyPrinterId) return &printer;
  }
  return nullptr;
}

// An id that names no record stands for the current one.
size_t PRINTERTABLE::IndexOf(uint16_t id) const {
  const PRINTERINFO* printer = FindById(id);
  return printer ? printer - printers_.data() : current_index_;
}

PRINTERTABLE::Match PRINTERTABLE::FindByNames(const PrinterNames& names) const {
  Match best{current_index_, 0};
  for (size_t index = 0; index < printers_.size(); ++index) {
    const PrinterNames& known = printers_[index].names;
    const int score = (known.device == names.device ? kDeviceScore : 0) +
                      (known.driver == names.driver ? kDriverScore : 0) + (known.port == names.port ? kPortScore : 0);
    if (score > best.score) best = {score >= kDriverScore ? index : current_index_, score};
  }
  return best;
}

uint16_t PRINTERTABLE::GetIdByNames(const PrinterNames& names) const { return printers_[FindByNames(names).index].id; }

const PrinterNames& PRINTERTABLE::GetCurrentNames() const { return printers_[current_index_].names; }

HDC PRINTERTABLE::GetDC(PrinterRef printer) {
  // A device context that somebody is using is never replaced.
  const uint16_t id = printers_[IndexOf(printer.id)].id;
  if (use_count_++ == 0 && !(printer_dc_ && cached_id_ == id)) {
    cached_id_ = id;
    printer_dc_ = CreateDefaultPrinterDC();
    if (!printer_dc_) screen_dc_ = std::make_unique<CClientDC>(nullptr);
    MapToTwips(printer_dc_ ? printer_dc_.get() : screen_dc_->hdc());
  }
  return printer_dc_ ? printer_dc_.get() : screen_dc_->hdc();
}

void PRINTERTABLE::ReleaseDC() {
  if (--use_count_ == 0) screen_dc_.reset();
}

CSize PRINTERTABLE::GetResolution(PrinterRef printer) {
  CSize& resolution = printers_[IndexOf(printer.id)].resolution[printer.landscape];
  if (resolution.cx == 0) {
    const HDC dc = GetDC(printer);
    resolution = {GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
    ReleaseDC();
  }
  return resolution;
}

void PRINTERTABLE::WriteRecord(RECORDARCHIVE& records, uint8_t group_tag, uint16_t id) const {
  const PrinterNames& names = printers_[IndexOf(id)].names;
  records.WriteGroup(group_tag, [&] {
    records.WriteRecord(kNamesRecord, [&] {
      for (std::string name : {names.device, names.driver, names.port}) {
        name.resize(kStoredNameSize - 1);
        records.WriteText(name);
      }
    });
  });
}

uint16_t PRINTERTABLE::ReadRecord(RECORDARCHIVE& records, uint16_t id) const {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kNamesRecord) return false;
    records.ReadLength();
    PrinterNames names;
    for (std::string* name : {&names.device, &names.driver, &names.port}) *name = records.ReadText(kStoredNameSize);
    id = GetIdByNames(names);
    return true;
  });
  return id;
}

PRINTERTABLE& GetPrinterTable() {
  if (!printer_table.GetIfMade()) printer_table.Get().Reset();
  return printer_table.Get();
}

void ReleasePrinterTable() { printer_table.Release(); }
