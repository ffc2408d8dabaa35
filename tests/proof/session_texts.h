#pragma once

#include <string>

#include "data/room_grid.h"
#include "tests/proof/game_files.h"

namespace proof_testing {

// Play-script lines: past the title's running line and its menu into the editor in the
// mode of the key, "1" or "2".
std::string ToEditor(char modeKey = '1');
// A click of the left button, which starts with tile 1, on a cell of the grid.
std::string PaintCell(int column, int row);

// What the fatal-error report prints, on a screen that showed nothing before.
std::string GeneralReport(int errorNumber);
// The same of a save that failed, with the line that names the file and the cause.
std::string FailedSaveReport(int errorNumber, const std::string& cause);
std::string MissingFilesReport();

// Room 1 holding codes whose both bytes differ from those of tile 1, so that a word
// written half-way shows.
data::RoomGrid RoomOfHighCodes();

}  // namespace proof_testing
