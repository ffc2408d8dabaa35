#pragma once

namespace app {

struct Program;

// Opens the room file for the whole run, refuses an empty one, makes the backup when
// it is missing or empty, reads the font, sets the editor's start values and resets
// the mouse driver. Failures raise their run-time errors.
void StartUp(Program& program);

}  // namespace app
