#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/zoba/tiled/tmx_layer_data.h"

namespace zoba {

// A Tiled map as its file gives it, in either of Tiled's formats (TMX or JSON), before
// it is checked as one of our rooms. Sizes stay as the file writes them, so that a
// fault can quote them.

struct TiledTileset {
  std::uint32_t firstGid = 0;
  // The external tileset's file as the map names it; empty for an embedded one.
  std::string source;
  std::string name;
  // The tileset's picture as the tileset names it.
  std::string image;
  std::optional<std::uint32_t> tileCount;
};

struct TiledLayer {
  std::string name;
  bool isTileLayer = false;
  // Inside a group layer.
  bool nested = false;
  // A tile layer's global tile ids, row by row, or why they cannot be read.
  std::vector<std::uint32_t> gids;
  std::optional<MapFault> dataFault;
  std::string width;
  std::string height;
  // An object layer with objects, an image layer with a picture.
  bool showsSomething = false;
};

// A layer of that name, nothing in it yet.
TiledLayer LayerOf(std::string name, bool nested);

struct TiledMap {
  std::string orientation;
  bool infinite = false;
  std::string width;
  std::string height;
  std::string tileWidth;
  std::string tileHeight;
  // Name and value as text.
  std::vector<std::pair<std::string, std::string>> properties;
  std::vector<TiledTileset> tilesets;
  std::vector<TiledLayer> layers;
};

// The text of an external tileset, given the source its map names; a tileset that
// cannot be read is a MapFault.
using TilesetReader = std::function<std::string(const std::string& source)>;

// A file in Tiled's JSON formats (.tmj, .tsj, .json) rather than in XML.
bool IsJsonFile(const std::string& name);

// An external tileset: a TSX file, or a JSON one (.tsj, .json).
TiledTileset ExternalTileset(std::uint32_t firstGid, const std::string& source, const TilesetReader& read);

// Fills a tile layer's global tile ids from decode, given the count of its width x height
// cells, or keeps the fault that stops them from being read.
void DecodeInto(TiledLayer& layer, const std::function<std::vector<std::uint32_t>(std::size_t)>& decode);

}  // namespace zoba
