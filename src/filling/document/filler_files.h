#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/windows/file_dialog.h"

// The kinds of files that the filler works with, and how it comes by their names.

std::string GetFormFileExtension();  // With its dot.
std::string WithDataExtension(const std::string& path);
std::vector<CFileDialog::Filter> GetContentsFilters();

// The application's file dialog. None when the user cancels.
std::optional<std::string> PromptForFormFile(std::string proposal);
std::optional<std::string> PromptForDataFile(std::string proposal);
std::optional<std::string> PromptForCsvFile();
// The system's dialog for a contents file to read (`open`) or to write, proposing `name` in `folder`.
std::optional<std::string> PromptForContentsFile(bool open, const std::string& name, const std::string& folder,
                                                 HWND parent);

// What the command line has named; empty for nothing.
std::string GetCommandLineFile();
std::string GetCommandLineSaveName();
