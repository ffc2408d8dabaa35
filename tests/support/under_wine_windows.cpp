/*
 * Tells wine from Windows by an export that only wine's own ntdll.dll has.
 */
#include <windows.h>

#include "tests/support/under_wine.h"

namespace testing_support {

bool UnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace testing_support
