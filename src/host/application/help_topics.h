#pragma once

#include <windows.h>

// The context of the help file that answers a help id: a command, a control or a dialog's resource in the low 16 bits.
// Ids without a topic of their own get the contents.
DWORD MapHelpContext(ULONG_PTR help_id);
