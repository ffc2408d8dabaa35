/*
 * Checks the help source line by line and ends each line with CR LF, whichever line end it had. A
 * last line without a line feed still counts, and a line feed at the very end adds no empty line.
 */
#include "tools/zoba/demo/demo_help.h"

#include "tools/zoba/folder/game_folder.h"

namespace zoba {

std::string HelpFileText(std::string_view source) {
  std::string text;
  int number = 0;
  while (!source.empty()) {
    std::size_t end = source.find('\n');
    std::string_view line = source.substr(0, end);
    source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
    ++number;
    // Comes off before the width is measured, so it does not count towards the 79.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kHelpLineChars || line.find('\t') != std::string_view::npos) {
      throw ToolError("help source line " + std::to_string(number) + ": more than 79 characters, or a tab");
    }
    text.append(line).append("\r\n");
  }
  return text;
}

}  // namespace zoba
