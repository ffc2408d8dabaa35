#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/room_grid.h"
#include "tests/support/temp_directory.h"

namespace proof_testing {

using Bytes = std::vector<std::uint8_t>;

// The files of the demo game folder, made once from our sources.
struct GameFile {
  std::string name;
  Bytes bytes;
};
const std::vector<GameFile>& DemoGame();
const Bytes& DemoFile(const std::string& name);

// Writes the demo game into the folder, with each file as the game has it unless it is
// among the replacements; a replacement without bytes leaves its file out.
void WriteGame(const testing_support::TempDirectory& folder, const std::vector<GameFile>& replacements = {});

Bytes ReadBytes(const testing_support::TempDirectory& folder, const std::string& name);
// The names in the folder, sorted.
std::vector<std::string> NamesIn(const testing_support::TempDirectory& folder);

// The cells of a room as the editor reads them: zeros past the end of the file.
data::RoomGrid CellsOf(std::span<const std::uint8_t> roomFile, int room);
// The room file with a room's cells replaced, extended as a save extends it.
Bytes WithRoom(Bytes roomFile, int room, const data::RoomGrid& cells);

// Empty when every byte outside the cells of rooms 1 to 25 is the same in both files and
// the files differ in length only where a save extended a file that ended inside a room;
// else the first difference.
std::string DifferenceOutsideCells(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after);
// Empty when each cell of the room in the file holds its old or its new value; else the
// first cell that holds neither.
std::string CellNeitherOldNorNew(std::span<const std::uint8_t> roomFile, int room,
                                 const data::RoomGrid& oldCells, const data::RoomGrid& newCells);

}  // namespace proof_testing
