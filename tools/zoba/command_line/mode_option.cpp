/*
 * Ties --mode to a display choice. The parse takes only the values of kModeColours, so
 * ChoiceOfMode can treat whatever is not 4 as 16.
 */
#include "tools/zoba/command_line/mode_option.h"

namespace zoba {

void AddModeOption(CLI::App& command, int& mode) {
  command.add_option("--mode", mode, "16 for the 16-colour mode (default), 4 for the 4-colour mode")
      ->check(CLI::IsMember(std::vector<int>(kModeColours.begin(), kModeColours.end())));
}

editor::DisplayChoice ChoiceOfMode(int mode) {
  return mode == 4 ? editor::DisplayChoice::Colour4 : editor::DisplayChoice::Colour16;
}

}  // namespace zoba
