/*
 * Sorts a map's tilesets by first tile id, gives each a role for the room's style, and turns
 * global tile ids into a tileset and an id within it. The roles are worked out once on
 * construction. The numbering is to be checked before lookups are relied on, since a lookup trusts
 * the first ids as they stand.
 */
#include "tools/zoba/tiled/map_tilesets.h"

#include <algorithm>
#include <filesystem>

#include "tools/zoba/tiled/room_map.h"

namespace zoba {

namespace {

std::string Stem(const std::string& file) { return std::filesystem::path(file).stem().string(); }

// An external tileset by the stem of its file (TSX or JSON alike), an embedded one by
// its picture.
bool IsTileset(const TiledTileset& tileset, const std::string& file) {
  // The folder and the extension are ignored: "../maps/style0.json" matches "style0.tsx".
  if (!tileset.source.empty()) return Stem(tileset.source) == Stem(file);
  return std::filesystem::path(tileset.image).filename() == TilesetPictureFile(file);
}

TilesetRole RoleOf(const TiledTileset& tileset, char style) {
  if (IsTileset(tileset, std::string(kMarkerTilesetFile))) return TilesetRole::Markers;
  if (IsTileset(tileset, RoomTilesetFile(style))) return TilesetRole::Room;
  return TilesetRole::Other;
}

}  // namespace

std::string TilesetLabel(const TiledTileset& tileset) {
  return "\"" + (tileset.name.empty() ? tileset.source : tileset.name) + "\"";
}

MapTilesets::MapTilesets(std::vector<TiledTileset> tilesets, char style) : tilesets_(std::move(tilesets)) {
  std::stable_sort(tilesets_.begin(), tilesets_.end(),
                   [](const TiledTileset& a, const TiledTileset& b) { return a.firstGid < b.firstGid; });
  // Filled after the sort, so that an index means the same tileset in both vectors.
  for (const TiledTileset& tileset : tilesets_) roles_.push_back(RoleOf(tileset, style));
}

// The last tileset's count does not matter: the room's codes past its pictures are
// tile ids past its count.
std::vector<MapFault> MapTilesets::NumberingFaults() const {
  std::vector<MapFault> faults;
  // With 2 markers from id 1, the next tileset must start at 3; a start at 5 is a fault. The check
  // stops at the first fault, because later expected starts would build on a wrong or unknown
  // count.
  std::uint32_t expected = 1;
  for (std::size_t index = 0; index < tilesets_.size(); ++index) {
    const TiledTileset& tileset = tilesets_[index];
    if (tileset.firstGid != expected) {
      faults.emplace_back("the tileset " + TilesetLabel(tileset) + " starts at tile id " +
                          std::to_string(tileset.firstGid) + ", where Tiled numbers it " +
                          std::to_string(expected) +
                          ": a first tile id set by hand reads cells as other tiles");
      break;
    }
    if (index + 1 == tilesets_.size()) break;
    if (!tileset.tileCount) {
      faults.emplace_back("the tileset " + TilesetLabel(tileset) + " gives no tile count");
      break;
    }
    expected += *tileset.tileCount;
  }
  return faults;
}

// Finds the last tileset that starts at or before the id: with starts 1 and 3, id 7 is tile 4 of
// the second. The count is not checked, and the pointer in the result is good only while this
// object lives.
std::optional<MapTilesets::Tile> MapTilesets::TileOf(std::uint32_t gid) const {
  auto after =
      std::upper_bound(tilesets_.begin(), tilesets_.end(), gid,
                       [](std::uint32_t id, const TiledTileset& tileset) { return id < tileset.firstGid; });
  if (after == tilesets_.begin()) return std::nullopt;
  auto index = static_cast<std::size_t>(after - tilesets_.begin() - 1);
  return Tile{&tilesets_[index], roles_[index], gid - tilesets_[index].firstGid};
}

}  // namespace zoba
