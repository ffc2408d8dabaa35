/*
 * Takes the mode as a number, refusing all but 4 and 16 at parsing, and maps it to the display
 * choice.
 */
#include "tools/zoba/mode_option.h"

namespace zoba {

void AddModeOption(CLI::App& command, int& mode) {
  command.add_option("--mode", mode, "16 for the 16-colour mode (default), 4 for the 4-colour mode")
      ->check(CLI::IsMember({4, 16}));
}

app::DisplayChoice ChoiceOfMode(int mode) {
  return mode == 4 ? app::DisplayChoice::Colour4 : app::DisplayChoice::Colour16;
}

}  // namespace zoba
