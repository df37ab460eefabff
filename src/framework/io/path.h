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
