#pragma once

#include <cstdint>

#include "platform/headless/play_script.h"

namespace proof_testing {

// A seeded random session of input: keys of every kind, undo and redo among them, also
// typed ahead in bursts;
// clicks, presses and drags of each button and of two at once, on the palette, the
// menu, the prompt's words, the grid and anywhere else; now and then the window's close
// button. Most sessions first pass the title screen into one of the two modes. The same
// seed gives the same session.
platform::headless::PlayScript RandomSession(std::uint64_t seed);

}  // namespace proof_testing
