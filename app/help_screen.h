#pragma once

#include "editor/display_profile.h"

namespace app {

struct Program;

// The help text, paged by the command shell on the text screen, then "-- Press Any
// Key --" and a key; back in the profile's mode, with the choice frames flagged and
// the room grid kept, so that the next full redraw shows the room as it was left.
// A close request counts as the key and stays requested for the editor to take.
void ShowHelp(Program& program, const editor::DisplayProfile& profile);

}  // namespace app
