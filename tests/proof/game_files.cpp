/*
 * Supplies the proof tests with the demo game's files, writes them into temporary folders and
 * compares room files afterwards. The demo game is built in memory on first use and then shared by
 * reference, so tests change copies of its bytes. The two comparing functions return text, empty
 * when all is well, so that a failed expectation prints what differs. Between them they cover a
 * room file: one looks outside the rooms' cells, the other inside a single room.
 */
#include "tests/proof/game_files.h"

#include <algorithm>
#include <filesystem>

#include "data/room_file.h"
#include "data/room_image.h"
#include "data/room_tables.h"
#include "tools/zoba/demo/demo_folder.h"

namespace proof_testing {

namespace {

// Each cell takes two bytes, so a room's 192 cells fill 384.
constexpr std::size_t kCellBytes = 2 * data::RoomGrid::kCells;

bool InRoomCells(std::size_t offset) {
  for (int room = 1; room <= data::kRoomCount; ++room) {
    auto first = static_cast<std::size_t>(data::RoomCellsOffset(room));
    // The end is exclusive: the byte at first + kCellBytes no longer belongs to this room.
    if (offset >= first && offset < first + kCellBytes) return true;
  }
  return false;
}

// The cell index counts from 0 along rows of 16, while columns and rows count from 1: cell 17 is
// column 2, row 2.
std::string CellName(int room, std::size_t cell) {
  return "room " + std::to_string(room) + " column " + std::to_string(cell % 16 + 1) + " row " +
         std::to_string(cell / 16 + 1);
}

}  // namespace

const std::vector<GameFile>& DemoGame() {
  // A static local is initialised once, and the vector lives until the program ends, so references
  // handed out by DemoFile stay valid.
  static const std::vector<GameFile> game = [] {
    std::vector<GameFile> files;
    for (zoba::DemoFile& file : zoba::BuildDemoFolder()) files.push_back({file.name, std::move(file.bytes)});
    return files;
  }();
  return game;
}

const Bytes& DemoFile(const std::string& name) {
  for (const GameFile& file : DemoGame()) {
    if (file.name == name) return file.bytes;
  }
  // A misspelt name throws here instead of giving the test an empty file.
  throw std::out_of_range("the demo game has no " + name);
}

void WriteGame(const testing_support::TempDirectory& folder, const std::vector<GameFile>& replacements) {
  for (const GameFile& file : DemoGame()) {
    auto replaced = std::find_if(replacements.begin(), replacements.end(),
                                 [&file](const GameFile& other) { return other.name == file.name; });
    if (replaced == replacements.end()) folder.Write(file.name, file.bytes);
  }
  // Replacements are written in a pass of their own, so one whose name the demo game lacks is
  // added as an extra file. Empty bytes mean "leave out", so an empty file has to be written
  // through the folder directly.
  for (const GameFile& file : replacements) {
    if (!file.bytes.empty()) folder.Write(file.name, file.bytes);
  }
}

Bytes ReadBytes(const testing_support::TempDirectory& folder, const std::string& name) {
  std::string text = folder.Read(name);
  return {text.begin(), text.end()};
}

std::vector<std::string> NamesIn(const testing_support::TempDirectory& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no set order; sorting lets two listings be compared directly.
  std::sort(names.begin(), names.end());
  return names;
}

data::RoomGrid CellsOf(std::span<const std::uint8_t> roomFile, int room) {
  return data::RoomFromBytes(roomFile, room);
}

Bytes WithRoom(Bytes roomFile, int room, const data::RoomGrid& cells) {
  auto first = static_cast<std::size_t>(data::RoomCellsOffset(room));
  // Only ever grows the file. The new bytes are zeros, so any gap before the room is zero too.
  if (roomFile.size() < first + kCellBytes) roomFile.resize(first + kCellBytes);
  // The span has a fixed size, so the resize above must come first to make all its bytes exist.
  data::PutRoomBytes(cells, std::span<std::uint8_t, kCellBytes>(roomFile.data() + first, kCellBytes));
  return roomFile;
}

std::string DifferenceOutsideCells(std::span<const std::uint8_t> before,
                                   std::span<const std::uint8_t> after) {
  // Bytes are compared only up to the shorter length; the length itself is judged after the loop.
  std::size_t common = std::min(before.size(), after.size());
  for (std::size_t offset = 0; offset < common; ++offset) {
    if (before[offset] != after[offset] && !InRoomCells(offset)) {
      return "byte " + std::to_string(offset) + " changed from " + std::to_string(before[offset]) + " to " +
             std::to_string(after[offset]);
    }
  }
  // Only a save writes past the end, and it writes cells; the gap before a room written
  // wholly past the end is the only other place that may appear.
  if (after.size() < before.size()) return "the file shrank to " + std::to_string(after.size()) + " bytes";
  // Growth is judged by the last byte alone: the file must end within some room's cells.
  if (after.size() > before.size() && !InRoomCells(after.size() - 1)) {
    return "the file grew to " + std::to_string(after.size()) + " bytes, past the cells of any room";
  }
  return "";
}

std::string CellNeitherOldNorNew(std::span<const std::uint8_t> roomFile, int room,
                                 const data::RoomGrid& oldCells, const data::RoomGrid& newCells) {
  data::RoomGrid held = CellsOf(roomFile, room);
  for (std::size_t cell = 0; cell < held.Cells().size(); ++cell) {
    data::TileCode value = held.Cells()[cell];
    // Comparing whole values also catches a half-written cell, whose mix of old and new bytes
    // equals neither when both bytes differ.
    if (value != oldCells.Cells()[cell] && value != newCells.Cells()[cell]) {
      return CellName(room, cell) + " holds " + std::to_string(value) + ", neither its old " +
             std::to_string(oldCells.Cells()[cell]) + " nor its new " +
             std::to_string(newCells.Cells()[cell]);
    }
  }
  return "";
}

}  // namespace proof_testing
