#pragma once

#include <string_view>

namespace app {

// Our credit texts, each of the length its place on the screen leaves for it.
inline constexpr std::string_view kReportCredit = "Zuzareve v1.0 by Zuza team";                     // 26
inline constexpr std::string_view kQuitCredit = "Zuzareve v1.0, a room editor by the Zuza team";  // 45

}  // namespace app
