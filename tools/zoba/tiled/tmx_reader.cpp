/*
 * Reads Tiled's XML into the structures of tiled_map.h, leaving sizes and properties as text. The
 * document is parsed whole and its root element checked, then properties, tilesets and layers are
 * copied out in turn. Most lookups go unchecked because pugixml answers a missing node or
 * attribute with an empty handle whose value is an empty string. A fault in a layer's cells is
 * kept on the layer by DecodeInto, while one in the XML or a tileset ends the whole read.
 */
#include "tools/zoba/tiled/tmx_reader.h"

#include <charconv>
#include <pugixml.hpp>

namespace zoba {

namespace {

// Digits from end to end, or nothing: "120" gives 120, while an empty text, "-1", "12px" and a
// number too large for 32 bits give no count.
std::optional<std::uint32_t> Count(const char* text) {
  std::string_view digits(text);
  std::uint32_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

pugi::xml_document Parsed(std::string_view text, const std::string& what) {
  pugi::xml_document document;
  // load_buffer works on its own copy, so text need not outlive the document. The nodes belong to
  // the document, though, and callers must keep it while they use them.
  pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) {
    throw MapFault(what + " is not whole XML (" + result.description() + " at byte " +
                   std::to_string(result.offset) + ")");
  }
  return document;
}

TiledTileset TilesetOf(pugi::xml_node tileset) {
  // A tileset without a picture gives an empty image here, as the missing child's attribute is
  // empty too. The first tile id and the source are left for the caller.
  return {0, "", tileset.attribute("name").value(), tileset.child("image").attribute("source").value(),
          Count(tileset.attribute("tilecount").value())};
}

TiledTileset MapTileset(pugi::xml_node tileset, const TilesetReader& readTileset) {
  std::optional<std::uint32_t> firstGid = Count(tileset.attribute("firstgid").value());
  // A missing or unreadable id is refused along with 0, which Tiled keeps for an empty cell. The
  // fault quotes the attribute as written.
  if (!firstGid || *firstGid == 0)
    throw MapFault(std::string("a tileset has the first tile id ") + tileset.attribute("firstgid").value());
  std::string source = tileset.attribute("source").value();
  // An empty source counts as none, so the tileset is then read from the map itself.
  if (!source.empty()) return ExternalTileset(*firstGid, source, readTileset);
  TiledTileset embedded = TilesetOf(tileset);
  embedded.firstGid = *firstGid;
  return embedded;
}

TiledLayer TileLayer(pugi::xml_node layer, bool nested) {
  TiledLayer tiles = LayerOf(layer.attribute("name").value(), nested);
  tiles.isTileLayer = true;
  tiles.width = layer.attribute("width").value();
  tiles.height = layer.attribute("height").value();
  pugi::xml_node data = layer.child("data");
  // Runs inside DecodeInto, after the size is checked, so the faults thrown here are kept on the
  // layer. A layer whose cells are XML tiles has no encoding, and DecodeLayerData refuses it with
  // advice on how to save the map.
  DecodeInto(tiles, [&](std::size_t cellCount) {
    if (data.child("chunk")) throw MapFault("the layer is in chunks, as an infinite map's");
    return DecodeLayerData(data.attribute("encoding").value(), data.attribute("compression").value(),
                           data.child_value(), cellCount);
  });
  return tiles;
}

// Tile layers, object layers, image layers, and the layers of groups, in their order.
void AddLayers(pugi::xml_node parent, bool nested, std::vector<TiledLayer>& layers) {
  // The map's other children, such as its properties and tilesets, match no kind and are passed
  // over. A group adds only its layers, which count as nested however deep they lie.
  for (pugi::xml_node layer : parent.children()) {
    std::string_view kind = layer.name();
    if (kind == "layer") {
      layers.push_back(TileLayer(layer, nested));
    } else if (kind == "objectgroup") {
      layers.push_back(LayerOf(layer.attribute("name").value(), nested));
      layers.back().showsSomething = static_cast<bool>(layer.child("object"));
    } else if (kind == "imagelayer") {
      layers.push_back(LayerOf(layer.attribute("name").value(), nested));
      layers.back().showsSomething =
          !std::string_view(layer.child("image").attribute("source").value()).empty();
    } else if (kind == "group") {
      AddLayers(layer, true, layers);
    }
  }
}

}  // namespace

TiledMap ParseTmxMap(std::string_view text, const TilesetReader& readTileset) {
  pugi::xml_document document = Parsed(text, "the map");
  pugi::xml_node map = document.child("map");
  // Well-formed XML with another root, a tileset file for one, gets this far and stops here.
  if (!map) throw MapFault("not a TMX map");
  TiledMap parsed;
  parsed.orientation = map.attribute("orientation").value();
  parsed.infinite = map.attribute("infinite").as_int(0) != 0;
  parsed.width = map.attribute("width").value();
  parsed.height = map.attribute("height").value();
  parsed.tileWidth = map.attribute("tilewidth").value();
  parsed.tileHeight = map.attribute("tileheight").value();
  // A map without properties gives an empty range, so the list just stays empty.
  for (pugi::xml_node property : map.child("properties").children("property"))
    parsed.properties.emplace_back(property.attribute("name").value(), property.attribute("value").value());
  for (pugi::xml_node tileset : map.children("tileset"))
    parsed.tilesets.push_back(MapTileset(tileset, readTileset));
  AddLayers(map, false, parsed.layers);
  return parsed;
}

// Gives what the tileset says of itself. ExternalTileset adds the first tile id and the source
// afterwards.
TiledTileset ParseTsxTileset(std::string_view text, const std::string& what) {
  pugi::xml_document document = Parsed(text, what);
  pugi::xml_node tileset = document.child("tileset");
  if (!tileset) throw MapFault(what + " is not a tileset");
  return TilesetOf(tileset);
}

}  // namespace zoba
