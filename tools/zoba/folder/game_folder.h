#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/room_grid.h"
#include "data/room_tables.h"

namespace zoba {

// A failure of a tool, told in one line that names the file and the cause.
class ToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The files of a game folder as the tools read and write them: found under a name
// that differs only in case, as the editor finds them.
class GameFolder {
 public:
  explicit GameFolder(std::string directory) : directory_(std::move(directory)) {}

  std::vector<std::uint8_t> Read(const std::string& name) const;
  // Writes the cells of one room into an existing file and puts them on the disk.
  void WriteRoom(const std::string& name, int room, const data::RoomGrid& grid) const;
  const std::string& Directory() const { return directory_; }

 private:
  std::string directory_;
};

// A file's path in a game folder as an error names it: the name alone in the current folder.
std::string PathInFolder(const std::string& directory, const std::string& name);

// The bytes of a file at a path as typed, from the current folder; an error names the path.
std::vector<std::uint8_t> ReadFileAt(const std::string& path);

// The room of the file's bytes, refused when the file ends before the room does.
data::RoomGrid WholeRoom(const std::vector<std::uint8_t>& file, const std::string& name, int room);

using AllRooms = std::array<data::RoomGrid, data::kRoomCount>;

// Rooms 1 to 25 of the file's bytes, refused when the file ends before they do.
AllRooms ReadAllRooms(const std::vector<std::uint8_t>& file, const std::string& name);

// Checks a room number given on the command line.
int CheckedRoom(int room);

}  // namespace zoba
