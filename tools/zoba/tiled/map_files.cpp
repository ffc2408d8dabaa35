/*
 * Turns an import source into rooms, fault lines and notices of what is left alone. The source is
 * resolved to a world or a single map; each map file is then read whole, parsed with its external
 * tilesets, checked as a room and added to one shared result. A bad map becomes a line in that
 * result and reading goes on, so one run tells the faults of all maps, while a folder without a
 * world or an unusable world throws a ToolError.
 */
#include "tools/zoba/tiled/map_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/room_tables.h"
#include "tools/zoba/folder/cell_name.h"
#include "tools/zoba/folder/game_folder.h"
#include "tools/zoba/tiled/room_map_reader.h"
#include "tools/zoba/tiled/tmj_reader.h"
#include "tools/zoba/tiled/tmx_reader.h"

namespace zoba {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTmxExtension = ".tmx";
constexpr std::string_view kTmjExtension = ".tmj";

// The checks take an error code instead of throwing, so a path that cannot be examined ends as a
// MapFault too, which the callers turn into a line or a ToolError.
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

TiledMap ParsedMap(const fs::path& path) {
  std::string text = FileText(path);
  // A tileset's source is relative to the folder of the map that names it, not to the working
  // directory: "../style0.tsx" in maps/room01.tmx is read from maps/../style0.tsx.
  TilesetReader readTileset = [&](const std::string& source) {
    try {
      return FileText(path.parent_path() / source);
    } catch (const MapFault& fault) {
      // The tileset is named here because the caller's fault line starts with the map's path,
      // which alone would blame the wrong file.
      throw MapFault("the tileset " + (path.parent_path() / source).string() + ": " + fault.what());
    }
  };
  return IsJsonFile(path.string()) ? ParseTmjMap(text, readTileset) : ParseTmxMap(text, readTileset);
}

// room01 to room25, as the export names the maps, in either format.
std::optional<int> RoomOfFileName(const fs::path& path) {
  // Only the stem counts, and it must match whole: room07.tmj is room 7, while room7.tmx or
  // room07-new.tmx gives nothing and leaves the room to the map's property.
  for (int room = 1; room <= data::kRoomCount; ++room) {
    if (path.stem() == fs::path(MapFileName(room)).stem()) return room;
  }
  return std::nullopt;
}

std::string FaultLine(const fs::path& path, const MapFault& fault) {
  return path.string() + ": " + (fault.Cell() ? CellName(*fault.Cell()) + ": " : "") + fault.what();
}

class MapsReader {
 public:
  explicit MapsReader(std::string source) : source_(std::move(source)) {}

  void Read(const fs::path& path) {
    MapReading reading;
    try {
      reading = ReadRoomMap(ParsedMap(path), RoomOfFileName(path));
    } catch (const MapFault& fault) {
      result_.faults.push_back(FaultLine(path, fault));
      return;
    }
    for (const MapFault& fault : reading.faults) result_.faults.push_back(FaultLine(path, fault));
    for (const std::string& change : reading.notImported)
      result_.notImported.push_back("room " + std::to_string(reading.room) + ": " + change);
    // Without a room number there is nothing to file the grid under; the faults that say why are
    // already in the result.
    if (reading.room == 0) return;
    // The first map of a room keeps its place and a later one is only a fault. A map with faults
    // of its own still takes its room here, so a second map of that room is told in the same run.
    if (!seen_.emplace(reading.room, path).second) {
      result_.faults.push_back(path.string() + ": room " + std::to_string(reading.room) + " comes twice in " +
                               source_);
    }
    result_.rooms.push_back({reading.room, reading.grid});
  }

  // A world's map that Tiled may have saved again as JSON under the same name.
  void ReadWorldMap(const fs::path& path) {
    fs::path json = fs::path(path).replace_extension(kTmjExtension);
    std::error_code error;
    // With neither file there, this reads the .tmx name, so the missing map is told under the name
    // the world gives.
    if (path.extension() != kTmxExtension || !fs::exists(json, error)) return Read(path);
    if (!fs::exists(path, error)) return Read(json);
    std::optional<int> room = RoomOfFileName(path);
    result_.faults.push_back(path.string() + " and " + json.string() + ": both are " +
                             (room ? "room " + std::to_string(*room) : std::string("one map")) +
                             "; import one by name, name it in the world, or remove the other");
  }

  RoomMaps Result() && { return std::move(result_); }

 private:
  std::string source_;
  RoomMaps result_;
  std::map<int, fs::path> seen_;
};

// The maps a world places, beside it.
std::vector<fs::path> WorldMaps(const fs::path& world) {
  std::vector<fs::path> maps;
  try {
    nlohmann::json parsed = nlohmann::json::parse(FileText(world));
    for (const nlohmann::json& map : parsed.at("maps"))
      maps.push_back(world.parent_path() / map.at("fileName").get<std::string>());
  } catch (const nlohmann::json::exception& error) {
    // Text that is not JSON, a missing "maps" and a "fileName" that is not a string all end here.
    throw ToolError(world.string() + ": not a Tiled world (" + error.what() + ")");
  } catch (const MapFault& fault) {
    throw ToolError(world.string() + ": " + fault.what());
  }
  if (maps.empty()) throw ToolError(world.string() + ": the world places no maps");
  return maps;
}

// Nothing means that the source is itself a map; a path that does not exist also goes that way and
// is told as a map's fault.
std::optional<fs::path> WorldOf(const fs::path& source) {
  if (fs::is_directory(source)) {
    fs::path world = source / kWorldFileName;
    if (!fs::exists(world))
      throw ToolError(source.string() + ": no " + std::string(kWorldFileName) + " in the folder");
    return world;
  }
  if (source.extension() == ".world") return source;
  return std::nullopt;
}

}  // namespace

RoomMaps ReadRoomMaps(const std::string& source) {
  MapsReader reader(source);
  std::optional<fs::path> world = WorldOf(source);
  if (!world) {
    reader.Read(source);  // a map named on the command line is the one to take
  } else {
    for (const fs::path& path : WorldMaps(*world)) reader.ReadWorldMap(path);
  }
  return std::move(reader).Result();
}

}  // namespace zoba
