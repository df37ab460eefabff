#pragma once

#include "host/plugin/plugin_interface.h"

// Enters the nine functions through which the browser drives an instance.
void FillPlugInFunctions(NPPluginFuncs& functions);

// Enters what a browser with notification and Java expects besides.
void FillOptionalPlugInFunctions(NPPluginFuncs& functions);
