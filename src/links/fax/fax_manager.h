#pragma once

// Faxing through the WinFax fax manager: it is told the recipient by DDE, and then the form is printed on its printer.

#include <string>

#include "links/mail/send_result.h"

class CWnd;
class VLMessage;

// What makes a fax number a mail address.
inline constexpr char kFaxAddressPrefix[] = "FAX:";

// 0 when it is not installed.
double GetWinFaxVersion();
bool IsWinFaxInstalled();

// The number and the name of the message's first recipient as the fax manager is told them. Without a number it asks
// the user for one.
std::string GetFaxNumber(VLMessage& message);
std::string GetFaxRecipientName(VLMessage& message);
// The fax manager's command for the message's first recipient; empty when that has no number.
std::string BuildRecipientCommand(VLMessage& message);
// Its command for the first attached file. A form has no need of it, since its pages are printed.
std::string BuildAttachCommand(VLMessage& message);

// `frame` is that of the form to be faxed.
SendResult FaxThroughManager(VLMessage& message, CWnd* frame);
