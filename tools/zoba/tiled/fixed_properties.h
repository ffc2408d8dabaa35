#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/zoba/tiled/tiled_map.h"

namespace zoba {

// The map properties of an exported room: its number, style and gem count from the
// game's fixed tables, not from the room file. Tiled has no read-only property, so
// their names say that they are information.
struct FixedProperty {
  std::string_view name;
  // Tiled's type of the property; empty for text.
  std::string_view type;
  std::string (*valueOf)(int room);
};

const std::vector<FixedProperty>& FixedProperties();

// "gems (fixed by the game)".
std::string FixedPropertyName(std::string_view name);

// The value of a fixed property in a map, under its name or the plain name that earlier
// exports wrote.
std::optional<std::string> FixedPropertyValue(const TiledMap& map, std::string_view name);

// A line for each fixed property whose value the level maker changed, which is not
// imported: "gems is fixed at 17 by the game; the change to 14 is not imported".
std::vector<std::string> FixedPropertyChanges(const TiledMap& map, int room);

}  // namespace zoba
