#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/room_grid.h"
#include "platform/video.h"

namespace zoba {

// The files of an export as Tiled reads them.

// A room as an orthogonal 16x12 map: its cells as a CSV tile layer, its markers on a
// locked layer above, its number, style and gem count as map properties that say they
// are the game's.
std::string RoomMapText(int room, const data::RoomGrid& grid);

// An external tileset of 16x16 tiles in one row of its picture, a tile a name; the
// colour given as transparent shows the layers below through it.
std::string TilesetText(std::string_view name, std::string_view pictureFile,
                        std::span<const std::string_view> tileNames,
                        std::optional<platform::Rgb> transparent);

// The 25 maps five by five, room 1 at the top left, edge to edge.
std::string WorldText();

}  // namespace zoba
