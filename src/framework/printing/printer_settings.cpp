#include "framework/printing/printer_settings.h"

#include <commdlg.h>
#include <winspool.h>

#include <algorithm>

namespace {

std::string NameAt(std::span<const unsigned char> block, size_t offset) {
  const auto rest = block.subspan(std::min(offset, block.size()));
  return {rest.begin(), std::ranges::find(rest, 0)};
}

std::vector<unsigned char> ReadDriverMode(std::string device) {
  HANDLE handle = nullptr;
  if (!OpenPrinter(device.data(), &handle, nullptr)) return {};
  const UniqueHandle<HANDLE, ::ClosePrinter> printer(handle);
  const LONG size = DocumentProperties(nullptr, printer, device.data(), nullptr, nullptr, 0);
  if (size <= 0) return {};
  std::vector<unsigned char> bytes(std::max<size_t>(size, sizeof(DEVMODE)));
  auto* mode = reinterpret_cast<DEVMODE*>(bytes.data());
  if (DocumentProperties(nullptr, printer, device.data(), mode, nullptr, DM_OUT_BUFFER) != IDOK) return {};
  return bytes;
}

}  // namespace

PrinterNames PrinterNames::FromDevNames(HGLOBAL block) {
  const GlobalLockScope<DEVNAMES> names(block);
  if (!names) return {};
  return {.device = NameAt(names.bytes(), names->wDeviceOffset),
          .driver = NameAt(names.bytes(), names->wDriverOffset),
          .port = NameAt(names.bytes(), names->wOutputOffset)};
}

UniqueGlobal PrinterNames::BuildDevNames() const {
  if (!IsComplete()) return {};
  std::string block(sizeof(DEVNAMES), '\0');
  const auto append = [&block](const std::string& name) {
    const auto offset = static_cast<WORD>(block.size());
    block.append(name).push_back('\0');
    return offset;
  };
  const DEVNAMES header{append(driver), append(device), append(port), 0};
  CopyMemory(block.data(), &header, sizeof header);
  return CopyToGlobal(block.data(), block.size());
}

PrinterSettings::PrinterSettings(HGLOBAL dev_names, HGLOBAL dev_mode) : names_(PrinterNames::FromDevNames(dev_names)) {
  if (const GlobalLockScope lock{dev_mode}) {
    mode_.assign(lock.bytes().begin(), lock.bytes().end());
    mode_.resize(std::max(mode_.size(), sizeof(DEVMODE)));  // An older driver's record is shorter.
  }
}

bool PrinterSettings::LoadDefault() {
  if (!names_.device.empty()) {
    if (mode_.empty()) mode_ = ReadDriverMode(names_.device);
    return true;
  }
  PRINTDLG request{};
  request.lStructSize = sizeof request;
  request.Flags = PD_RETURNDEFAULT | PD_NOWARNING;
  PrintDlg(&request);
  *this = PrinterSettings(UniqueGlobal(request.hDevNames), UniqueGlobal(request.hDevMode));
  return !names_.device.empty();
}

DEVMODE* PrinterSettings::mode() { return mode_.empty() ? nullptr : reinterpret_cast<DEVMODE*>(mode_.data()); }

UniqueDC PrinterSettings::CreatePrinterDC() const {
  if (names_.device.empty()) return {};
  const auto* mode = mode_.empty() ? nullptr : reinterpret_cast<const DEVMODE*>(mode_.data());
  const char* port = names_.port.empty() ? nullptr : names_.port.c_str();
  return UniqueDC(CreateDC(names_.driver.c_str(), names_.device.c_str(), port, mode));
}
