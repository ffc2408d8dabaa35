#pragma once

#include <string_view>

namespace app {

// Our credit texts, each of the length its place on the screen leaves for it. The
// title screen's are drawn in the vector font, so they hold only characters it draws.
inline constexpr std::string_view kReportCredit = "Zuzareve v1.0 by Zuza team";                   // 26
inline constexpr std::string_view kQuitCredit = "Zuzareve v1.0, a room editor by the Zuza team";  // 45
inline constexpr std::string_view kWebSiteCaption = "visit the zuza site:";                       // 20
inline constexpr std::string_view kAuthorsCredit = "by the zuza makers";                          // 18
inline constexpr std::string_view kYearAndMakerCredit = "2026 zuza team";                         // 14

}  // namespace app
