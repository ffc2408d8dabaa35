#pragma once

#include <string>

namespace platform {

// Windows names its files, folders and command lines in UTF-16; the program keeps every
// name in UTF-8, so a game folder with any name opens.
std::wstring Utf16(const std::string& utf8);
std::string Utf8(const std::wstring& utf16);

}  // namespace platform
