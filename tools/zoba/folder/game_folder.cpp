/*
 * Reads and writes game files through the platform's file system and turns its run-time errors
 * into ToolErrors that begin with the file's name. Both ways of reading go through ReadIn, which
 * keeps the name it looks up apart from the name it tells. The room functions work on bytes
 * already read.
 */
#include "tools/zoba/folder/game_folder.h"

#include <array>
#include <filesystem>

#include "data/room_file.h"
#include "data/room_image.h"
#include "data/room_tables.h"
#include "platform/files.h"
#include "platform/run_time_error.h"

namespace zoba {

namespace {

// An error names the file as `told`.
std::vector<std::uint8_t> ReadIn(const std::string& directory, const std::string& name,
                                 const std::string& told) {
  auto disk = platform::MakeDirectoryFileSystem(directory);
  platform::Files files(*disk);
  try {
    return files.ReadWholeFile(name);
  } catch (const platform::RunTimeError& error) {
    throw ToolError(told + ": " + std::string(error.what()));
  }
}

}  // namespace

std::vector<std::uint8_t> GameFolder::Read(const std::string& name) const {
  return ReadIn(directory_, name, name);
}

void GameFolder::WriteRoom(const std::string& name, int room, const data::RoomGrid& grid) const {
  auto disk = platform::MakeDirectoryFileSystem(directory_);
  platform::Files files(*disk);
  // Two bytes a cell, for this one room only; the write below starts at the room's own offset.
  std::array<std::uint8_t, 2 * data::RoomGrid::kCells> bytes{};
  data::PutRoomBytes(grid, bytes);
  // The errors raised inside this block are caught below too, so they also reach the caller as a
  // ToolError with the name.
  try {
    auto file = disk->Open(files.ResolveName(name), platform::FileAccess::ReadWrite, false);
    if (!file) platform::Raise(platform::ErrorCode::FileNotFound);
    // A write that comes out short counts as a full disk.
    if (file->WriteAt(static_cast<std::uint64_t>(data::RoomCellsOffset(room)), bytes) < bytes.size()) {
      platform::Raise(platform::ErrorCode::DiskFull);
    }
    file->Sync();
  } catch (const platform::RunTimeError& error) {
    throw ToolError(name + ": " + std::string(error.what()));
  }
}

std::string PathInFolder(const std::string& directory, const std::string& name) {
  return directory == "." ? name : (std::filesystem::path(directory) / name).string();
}

std::vector<std::uint8_t> ReadFileAt(const std::string& path) {
  std::filesystem::path typed(path);
  // A bare name has no parent, so "." stands in. "maps/a.roo" is split into "maps" and "a.roo",
  // while an error still tells the whole path.
  std::string folder = typed.has_parent_path() ? typed.parent_path().string() : ".";
  return ReadIn(folder, typed.filename().string(), path);
}

data::RoomGrid WholeRoom(const std::vector<std::uint8_t>& file, const std::string& name, int room) {
  // The length is checked before decoding, so RoomFromBytes gets only a room that lies whole
  // within the bytes.
  if (!data::HoldsWholeRoom(file, room)) {
    throw ToolError(name + ": the file ends inside room " + std::to_string(room) + " (" +
                    std::to_string(file.size()) + " bytes)");
  }
  return data::RoomFromBytes(file, room);
}

AllRooms ReadAllRooms(const std::vector<std::uint8_t>& file, const std::string& name) {
  AllRooms rooms;
  // The first incomplete room throws, so no partly filled set is returned.
  for (int room = 1; room <= data::kRoomCount; ++room)
    rooms[static_cast<std::size_t>(room - 1)] = WholeRoom(file, name, room);
  return rooms;
}

// Returns the number it was given, so the check can stand inside an expression.
int CheckedRoom(int room) {
  if (room < 1 || room > data::kRoomCount) {
    throw ToolError("room " + std::to_string(room) + ": rooms are numbered 1 to 25");
  }
  return room;
}

}  // namespace zoba
