#pragma once

#include <string>
#include <string_view>

namespace zoba {

// The widest help line that the 80-column text screen shows without wrapping it.
inline constexpr std::size_t kHelpLineChars = 79;

// The help file from its source: the same lines, each ended by CR LF as the command
// shell's TYPE expects; a line too wide for the text screen is refused.
std::string HelpFileText(std::string_view source);

}  // namespace zoba
