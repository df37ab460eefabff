#include "links/fax/fax_manager.h"

#include <charconv>

#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/windows/message_box.h"
#include "framework/windows/window.h"
#include "links/dde/dde_server.h"
#include "links/mail/mail_message.h"
#include "model/system/application_services.h"
#include "model/system/command_line.h"
#include "model/system/user_settings.h"
#include "resources/command_ids.h"
#include "resources/mail_ids.h"

namespace {

constexpr char kWinFax[] = "WinFax";  // Its section of WIN.INI, and its printer.
constexpr char kOtherTitle[] = "WinFax Pro";
constexpr DWORD kPokeTimeoutMs = 1000;
constexpr UINT kLastWinExecError = 31;

std::string ReadWinIni(const char* section, const char* key, const char* fallback) {
  char value[MAX_PATH];
  return {value, GetProfileString(section, key, fallback, value, sizeof value)};
}

const char* ProgramFileOf(double version) { return version >= 7 ? "faxmng32.exe" : version >= 4 ? "faxmng.exe" : ""; }

// The form chooses the name and the number, so they must not be able to end their field or the command.
std::string AsCommandField(const char* text) {
  std::string field = text ? text : "";
  std::erase_if(field, [](unsigned char c) { return c == '"' || c < ' ' || c == 0x7F; });
  return field;
}

class CWinFaxLink : public CDdeAppLink {
 public:
  CWinFaxLink(VLMessage& message, CWnd* frame) : recipient_command_(BuildRecipientCommand(message)), frame_(frame) {}

  DdeResult Send(CDdeServer& server) override;

 private:
  DdeResult Launch(const CDdeServer& server);
  DdeResult PrintToFaxDriver();

  std::string recipient_command_;
  Watched<CWnd> frame_;
};

DdeResult CWinFaxLink::Send(CDdeServer& server) {
  if (recipient_command_.empty()) return PrintToFaxDriver();  // The fax manager will ask for the number.
  if (const DdeResult launched = Launch(server); launched != DdeResult::Done) return launched;

  const DdeString service(server.instance(), "FAXMNG");
  const DdeString topic(server.instance(), "TRANSMIT");
  const DdeString item(server.instance(), "sendfax");
  if (!service || !topic || !item) return DdeResult::Failed;
  const UniqueHandle<HCONV, ::DdeDisconnect> conversation(DdeConnect(server.instance(), service, topic, nullptr));
  const UniqueHandle<HDDEDATA, ::DdeFreeDataHandle> data(
      server.CreateTextData(recipient_command_, item, HDATA_APPOWNED));
  if (!conversation || !data) {
    ShowMessage(IDS_FAX_NOT_SENT);
    return DdeResult::Failed;
  }

  constexpr DWORD kDataIsHandle = 0xFFFFFFFF;
  DdeClientTransaction(reinterpret_cast<BYTE*>(data.get()), kDataIsHandle, conversation, item, CF_TEXT, XTYP_POKE,
                       kPokeTimeoutMs, nullptr);
  return PrintToFaxDriver();
}

DdeResult CWinFaxLink::Launch(const CDdeServer& server) {
  const std::vector<std::string> titles{GetUserSettings().fax_manager_title, kOtherTitle};
  if (WindowExists(titles)) return DdeResult::Done;

  DdeResult result = DdeResult::NoProgramPath;
  if (const std::string folder = ReadWinIni(kWinFax, "exepath", ""); !folder.empty()) {
    const std::string program = folder + ProgramFileOf(GetWinFaxVersion());
    const std::string command = program == folder ? program : '"' + program + '"';  // A blank must not end the path.
    const bool started = WinExec(command.c_str(), SW_MINIMIZE) > kLastWinExecError;
    result = started ? WaitForWindow(server, IDS_FAX_MANAGER_NOT_STARTED, titles) : DdeResult::ProgramDidNotStart;
  }
  if (result != DdeResult::Done) ShowMessage(IDS_FAX_MANAGER_FAILED);
  return result;
}

DdeResult CWinFaxLink::PrintToFaxDriver() {
  ApplicationServices* application = GetApplicationServices();
  if (!application || !AfxGetApp() || !frame_) return DdeResult::Failed;

  // The whole choice is set aside: the settings of the user's printer mean nothing to the fax driver.
  const ScopedValue users_printer(AfxGetApp()->printer(), PrinterSettings());
  const ScopeExit restore_names([application, names = application->options().printer] {
    application->SetPrinterDevice(names.device, false);
    application->SetPrinterDriver(names.driver, false);
    application->SetPrinterPort(names.port, false);
  });
  const std::string entry = ReadWinIni("devices", kWinFax, "winfax, pub:");
  application->SetPrinterDevice(kWinFax, false);
  application->SetPrinterDriver(ExtractSubString(entry, 0, ','), false);
  application->SetPrinterPort(ExtractSubString(entry, 1, ','));
  frame_->SendMessage(WM_COMMAND, ID_PRINT_DIRECT);
  return DdeResult::Done;
}

SendResult MapFaxLinkResult(DdeResult result) {
  switch (result) {
    case DdeResult::Done:
      return SendResult::Sent;
    case DdeResult::NoTimer:
      return SendResult::NoTimer;
    case DdeResult::Cancelled:
      return SendResult::FaxWaitCancelled;
    case DdeResult::NoProgramPath:
      return SendResult::NoFaxManagerPath;
    case DdeResult::ProgramDidNotStart:
      return SendResult::FaxManagerDidNotStart;
    default:
      return SendResult::NoConversation;
  }
}

}  // namespace

double GetWinFaxVersion() {
  const std::string text = ReadWinIni(kWinFax, "Version", "0.0");
  double version = 0;
  std::from_chars(text.data(), text.data() + text.size(), version, std::chars_format::fixed);
  return version;
}

bool IsWinFaxInstalled() { return GetWinFaxVersion() > 0; }

std::string GetFaxNumber(VLMessage& message) {
  return AsCommandField(message.szAddress(0)).erase(0, std::string_view(kFaxAddressPrefix).size());
}

std::string GetFaxRecipientName(VLMessage& message) { return AsCommandField(message.szFriendlyName(0)); }

std::string BuildRecipientCommand(VLMessage& message) {
  const std::string number = GetFaxNumber(message);
  if (number.empty()) return {};
  return PrintText(R"(recipient("%s", "", "", "%s", "", "", "", "", ""))", number.c_str(),
                   GetFaxRecipientName(message).c_str());
}

std::string BuildAttachCommand(VLMessage& message) { return "attach(\"" + AsCommandField(message.szPath(0)) + "\")"; }

SendResult FaxThroughManager(VLMessage& message, CWnd* frame) {
  CDdeServer local_server;
  CDdeServer& server = GetDdeServer() ? *GetDdeServer() : local_server;
  if (server.Initialize(frame ? frame->hwnd() : nullptr, /*client_only=*/true) != DdeResult::Done)
    return SendResult::DdeFailed;

  CWinFaxLink link(message, frame);
  return MapFaxLinkResult(server.CallLink(link));
}
