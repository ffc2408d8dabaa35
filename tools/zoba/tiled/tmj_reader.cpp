/*
 * Turns JSON text into the same TiledMap and TiledTileset that the XML reader gives. The text is
 * parsed whole, its type is checked, and then properties, tilesets and layers are copied out, with
 * numbers turned back into text where the map keeps text. Faults travel two ways: a MapFault
 * raised while a layer's cells are decoded stays on that layer, while other faults, the JSON
 * library's exceptions among them, leave as a MapFault for the whole text.
 */
#include "tools/zoba/tiled/tmj_reader.h"

#include <nlohmann/json.hpp>

namespace zoba {

namespace {

using Json = nlohmann::json;

Json Parsed(std::string_view text, const std::string& what) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    // A number too large for any value is refused as the parse's own errors are.
    throw MapFault(what + " is not whole JSON (" + error.what() + ")");
  }
}

// A value as the TMX format would write it in an attribute.
std::string Text(const Json& object, const char* key) {
  // An absent key reads as empty, as an absent XML attribute does. A string comes without its
  // quotes and anything else as JSON writes it, so 16 gives "16" but 16.0 gives "16.0", which is
  // no layer size.
  auto found = object.find(key);
  if (found == object.end()) return "";
  return found->is_string() ? found->get<std::string>() : found->dump();
}

// Serves embedded tilesets and tileset files alike. The first tile id stays 0 and the source empty
// for the caller to fill in, and a tile count that is missing, negative or not an integer stays
// unset.
TiledTileset TilesetOf(const Json& tileset) {
  std::optional<std::uint32_t> count;
  if (tileset.contains("tilecount") && tileset["tilecount"].is_number_unsigned())
    count = tileset["tilecount"].get<std::uint32_t>();
  return {0, "", Text(tileset, "name"), Text(tileset, "image"), count};
}

TiledTileset MapTileset(const Json& tileset, const TilesetReader& readTileset) {
  const Json& firstGid = tileset.at("firstgid");
  // Checked at 64 bits before it is narrowed, or 4294967297 would pass as 1. Zero is refused
  // because Tiled uses the global id 0 for an empty cell.
  if (!firstGid.is_number_unsigned() || firstGid.get<std::uint64_t>() == 0 ||
      firstGid.get<std::uint64_t>() > UINT32_MAX) {
    throw MapFault("a tileset has the first tile id " + firstGid.dump());
  }
  auto first = firstGid.get<std::uint32_t>();
  if (tileset.contains("source"))
    return ExternalTileset(first, tileset.at("source").get<std::string>(), readTileset);
  TiledTileset embedded = TilesetOf(tileset);
  embedded.firstGid = first;
  return embedded;
}

std::vector<std::uint32_t> ArrayIds(const Json& data, std::size_t cellCount) {
  // Compared before any id is read, so a layer of the wrong length is reported as such and not by
  // its first bad cell.
  if (data.size() != cellCount) {
    throw MapFault("the layer holds " + std::to_string(data.size()) + " cells, not " +
                   std::to_string(cellCount));
  }
  std::vector<std::uint32_t> ids;
  for (const Json& id : data) {
    // The ids read so far number the cell at fault: with 17 read, it is cell 17. Negative numbers,
    // fractions and strings are all refused here.
    if (!id.is_number_unsigned() || id.get<std::uint64_t>() > UINT32_MAX)
      throw MapFault("not a tile id in the layer", ids.size());
    ids.push_back(id.get<std::uint32_t>());
  }
  return ids;
}

TiledLayer TileLayer(const Json& layer, bool nested) {
  TiledLayer tiles = LayerOf(Text(layer, "name"), nested);
  tiles.isTileLayer = true;
  tiles.width = Text(layer, "width");
  tiles.height = Text(layer, "height");
  // The size must be set by now, as DecodeInto works out cellCount from it. A missing "data"
  // throws the JSON library's exception, which DecodeInto does not catch, so it refuses the map
  // and not just the layer.
  DecodeInto(tiles, [&](std::size_t cellCount) {
    if (layer.contains("chunks")) throw MapFault("the layer is in chunks, as an infinite map's");
    const Json& data = layer.at("data");
    if (data.is_array()) return ArrayIds(data, cellCount);
    std::string encoding = Text(layer, "encoding");
    // An empty encoding would be reported as XML tiles, so one that is absent goes by the name
    // "json" in the fault.
    return DecodeLayerData(encoding.empty() ? "json" : encoding, Text(layer, "compression"),
                           data.is_string() ? data.get<std::string>() : "", cellCount);
  });
  return tiles;
}

// Flattens groups: their layers join the one list in file order, marked nested at every depth, and
// the group itself gets no entry. Layers of an unknown type are skipped.
void AddLayers(const Json& parent, bool nested, std::vector<TiledLayer>& layers) {
  for (const Json& layer : parent.at("layers")) {
    std::string kind = Text(layer, "type");
    if (kind == "tilelayer") {
      layers.push_back(TileLayer(layer, nested));
    } else if (kind == "objectgroup") {
      layers.push_back(LayerOf(Text(layer, "name"), nested));
      layers.back().showsSomething = layer.contains("objects") && !layer["objects"].empty();
    } else if (kind == "imagelayer") {
      layers.push_back(LayerOf(Text(layer, "name"), nested));
      layers.back().showsSomething = !Text(layer, "image").empty();
    } else if (kind == "group") {
      AddLayers(layer, true, layers);
    }
  }
}

TiledMap MapOf(const Json& map, const TilesetReader& readTileset) {
  TiledMap parsed;
  parsed.orientation = Text(map, "orientation");
  // A value that is not true or false throws here, and ParseTmjMap makes a MapFault of it.
  parsed.infinite = map.value("infinite", false);
  parsed.width = Text(map, "width");
  parsed.height = Text(map, "height");
  parsed.tileWidth = Text(map, "tilewidth");
  parsed.tileHeight = Text(map, "tileheight");
  if (map.contains("properties")) {
    for (const Json& property : map["properties"])
      parsed.properties.emplace_back(Text(property, "name"), Text(property, "value"));
  }
  if (map.contains("tilesets")) {
    for (const Json& tileset : map["tilesets"]) parsed.tilesets.push_back(MapTileset(tileset, readTileset));
  }
  AddLayers(map, false, parsed.layers);
  return parsed;
}

}  // namespace

TiledMap ParseTmjMap(std::string_view text, const TilesetReader& readTileset) {
  Json map = Parsed(text, "the map");
  if (!map.is_object() || Text(map, "type") != "map") throw MapFault("not a Tiled JSON map");
  // The helpers use at() and get() without checking first, and this is where their exceptions are
  // caught. A MapFault is no Json::exception, so it passes through with its own words.
  try {
    return MapOf(map, readTileset);
  } catch (const Json::exception& error) {
    throw MapFault(std::string("not a Tiled JSON map (") + error.what() + ")");
  }
}

TiledTileset ParseTsjTileset(std::string_view text, const std::string& what) {
  Json tileset = Parsed(text, what);
  if (!tileset.is_object() || Text(tileset, "type") != "tileset") throw MapFault(what + " is not a tileset");
  return TilesetOf(tileset);
}

}  // namespace zoba
