#pragma once

#include <windows.h>

#include <string>

class DATATYPE;

// What Insert Date and Time types into a field of that type: into a date field the date alone, in the field's order.
std::string MakeDateStamp(const SYSTEMTIME& now, const DATATYPE& data_type);
