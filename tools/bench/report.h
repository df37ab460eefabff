#pragma once

// The table of results. Times are in milliseconds.

void PrintHeading();

// `reach` is the ratio to stay within, or 0 for a row that is only for information.
void PrintTimes(const char* work, double time, const char* floor, double floor_time, double reach);

void PrintMemory(const char* work, double megabytes, const char* floor, double floor_megabytes, double most_more);
