#include "tools/zoba/tiled/map_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "tools/zoba/folder/game_folder.h"
#include "tools/zoba/tiled/tmx_reader.h"

namespace zoba {

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    throw MapFault(fs::exists(path, error) ? "not a file" : "no such file");
  }
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file) throw MapFault(std::string("cannot be read (") + std::strerror(errno) + ")");
  return text.str();
}

std::string CellText(std::size_t cell) {
  return "column " + std::to_string(cell % data::RoomGrid::kColumns + 1) + " row " +
         std::to_string(cell / data::RoomGrid::kColumns + 1) + ": ";
}

RoomMap ReadRoomMapFile(const fs::path& path) {
  try {
    std::string text = FileText(path);
    return ReadRoomMap(text, [&](const std::string& source) {
      try {
        return FileText(path.parent_path() / source);
      } catch (const MapFault& fault) {
        throw MapFault("the tileset " + (path.parent_path() / source).string() + ": " + fault.what());
      }
    });
  } catch (const MapFault& fault) {
    throw ToolError(path.string() + ": " + (fault.Cell() ? CellText(*fault.Cell()) : "") + fault.what());
  }
}

// The maps a world places, beside it.
std::vector<fs::path> WorldMaps(const fs::path& world) {
  std::vector<fs::path> maps;
  try {
    nlohmann::json parsed = nlohmann::json::parse(FileText(world));
    for (const nlohmann::json& map : parsed.at("maps"))
      maps.push_back(world.parent_path() / map.at("fileName").get<std::string>());
  } catch (const nlohmann::json::exception& error) {
    throw ToolError(world.string() + ": not a Tiled world (" + error.what() + ")");
  } catch (const MapFault& fault) {
    throw ToolError(world.string() + ": " + fault.what());
  }
  if (maps.empty()) throw ToolError(world.string() + ": the world places no maps");
  return maps;
}

std::vector<fs::path> MapPaths(const fs::path& source) {
  if (fs::is_directory(source)) {
    fs::path world = source / kWorldFileName;
    if (!fs::exists(world))
      throw ToolError(source.string() + ": no " + std::string(kWorldFileName) + " in the folder");
    return WorldMaps(world);
  }
  if (source.extension() == ".world") return WorldMaps(source);
  return {source};
}

}  // namespace

std::vector<RoomMap> ReadRoomMaps(const std::string& source) {
  std::vector<RoomMap> rooms;
  std::set<int> seen;
  for (const fs::path& path : MapPaths(source)) {
    rooms.push_back(ReadRoomMapFile(path));
    if (!seen.insert(rooms.back().room).second) {
      throw ToolError(path.string() + ": room " + std::to_string(rooms.back().room) + " comes twice in " +
                      source);
    }
  }
  return rooms;
}

}  // namespace zoba
