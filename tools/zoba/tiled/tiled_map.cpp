/*
 * Holds what the XML and JSON readers share. An external tileset is fetched through the caller's
 * reader and parsed by the format its file name shows, so a map in one format can use a tileset in
 * the other. A layer's size is checked before its cells are decoded, and a MapFault there stays
 * with the layer, so the rest of the map can still be read.
 */
#include "tools/zoba/tiled/tiled_map.h"

#include <charconv>

#include "tools/zoba/tiled/tmj_reader.h"
#include "tools/zoba/tiled/tmx_reader.h"

namespace zoba {

namespace {

// Far beyond any layer of a room's map, and small enough to hold in memory.
constexpr long kMostLayerSide = 4096;

// The text must be a number from end to end: "16" gives 16, while "16px", "0" and an empty text
// give nothing.
std::optional<long> Side(const std::string& text) {
  long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > kMostLayerSide)
    return std::nullopt;
  return value;
}

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool IsJsonFile(const std::string& name) {
  return EndsWith(name, ".tmj") || EndsWith(name, ".tsj") || EndsWith(name, ".json");
}

TiledTileset ExternalTileset(std::uint32_t firstGid, const std::string& source, const TilesetReader& read) {
  std::string what = "the tileset " + source;
  std::string text = read(source);
  TiledTileset tileset = IsJsonFile(source) ? ParseTsjTileset(text, what) : ParseTsxTileset(text, what);
  // The parsers leave these two unset, since only the map knows them.
  tileset.firstGid = firstGid;
  tileset.source = source;
  return tileset;
}

TiledLayer LayerOf(std::string name, bool nested) {
  TiledLayer layer;
  layer.name = std::move(name);
  layer.nested = nested;
  return layer;
}

void DecodeInto(TiledLayer& layer, const std::function<std::vector<std::uint32_t>(std::size_t)>& decode) {
  std::optional<long> width = Side(layer.width);
  std::optional<long> height = Side(layer.height);
  try {
    if (!width || !height) throw MapFault("the layer's size is " + layer.width + "x" + layer.height);
    // At most 4096 x 4096 = 16777216 cells, which fits even a 32-bit long. If decode throws, gids
    // is left as it was.
    layer.gids = decode(static_cast<std::size_t>(*width * *height));
  } catch (const MapFault& fault) {
    layer.dataFault = fault;
  }
}

}  // namespace zoba
