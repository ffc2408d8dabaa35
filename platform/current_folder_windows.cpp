/*
 * Changes the process's working directory through the wide-character call, so the UTF-8 name is
 * converted to UTF-16 first.
 */
#include <windows.h>

#include <system_error>

#include "platform/current_folder.h"
#include "platform/text_utf16_windows.h"

namespace platform {

bool EnterFolder(const std::string& folder, std::string& cause) {
  if (SetCurrentDirectoryW(Utf16(folder).c_str())) return true;
  cause = std::system_category().message(static_cast<int>(GetLastError()));
  return false;
}

}  // namespace platform
