#pragma once

#include <string>
#include <string_view>

// The part before the last backslash; empty when there is none.
std::string FolderOf(std::string_view path);

// The part after the last backslash; the whole path when there is none.
std::string FileNameOf(std::string_view path);

// The file name's last extension with its dot; empty when it has none.
std::string ExtensionOf(std::string_view path);

std::string WithoutExtension(std::string_view path);

// The path resolved against the current folder.
std::string FullPathOf(const std::string& path);

bool HasFolderOrDrive(std::string_view name);

// Whether Windows takes the file name for a device, as it does in any folder and with any extension.
bool IsDeviceName(std::string_view name);

// Makes a text from outside into the name of an ordinary file in whatever folder it is put: "_" takes the place of each
// character that a file name cannot have, and goes before the name of a device. Ordinary names stay as they are.
std::string ToSafeFileName(std::string_view text);
