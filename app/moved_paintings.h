#pragma once

#include <string>

#include "app/program.h"
#include "platform/file_system.h"

namespace app {

// Painting kept for a room file that is no longer at its place (its folder moved or
// renamed, or the file renamed) and that began from this room file's cells: one line
// each, never applied; zoba recover lists and applies it.
void TellMovedPaintings(Program& program, platform::FileSystem& folder, const std::string& roomFile);

}  // namespace app
