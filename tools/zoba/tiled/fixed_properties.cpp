/*
 * Describes the room facts that a map shows but cannot change, and reports where an edited map
 * disagrees with them. A table pairs each property name with a function giving the game's value
 * for a room, so a new entry is compared without further code. Values are compared as numbers
 * where possible, and the map itself is left unaltered.
 */
#include "tools/zoba/tiled/fixed_properties.h"

#include <charconv>

#include "data/room_tables.h"

namespace zoba {

namespace {

std::optional<long long> Number(const std::string& text) {
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "4a", an empty text and a value too large for the type all
  // give nothing.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "04" and "4" are the same count.
bool SameValue(const std::string& a, const std::string& b) {
  std::optional<long long> first = Number(a);
  std::optional<long long> second = Number(b);
  // Unless both are numbers the exact text decides, so "four" differs from "04".
  return first && second ? *first == *second : a == b;
}

}  // namespace

const std::vector<FixedProperty>& FixedProperties() {
  static const std::vector<FixedProperty> properties{
      {"room", "int", [](int room) { return std::to_string(room); }},
      {"style", "", [](int room) { return std::string(1, data::RoomStyle(room)); }},
      // As the sidebar shows it, with its leading zero.
      {"gems", "", [](int room) { return std::string(data::GemCountText(room)); }},
  };
  return properties;
}

std::string FixedPropertyName(std::string_view name) { return std::string(name) + " (fixed by the game)"; }

std::optional<std::string> FixedPropertyValue(const TiledMap& map, std::string_view name) {
  // The longer spelling is looked for in the whole map first, so it wins over the bare name
  // wherever the two stand.
  for (const std::string& spelling : {FixedPropertyName(name), std::string(name)}) {
    for (const auto& [key, value] : map.properties) {
      if (key == spelling) return value;
    }
  }
  return std::nullopt;
}

std::vector<std::string> FixedPropertyChanges(const TiledMap& map, int room) {
  std::vector<std::string> changes;
  for (const FixedProperty& property : FixedProperties()) {
    std::optional<std::string> value = FixedPropertyValue(map, property.name);
    std::string fixed = property.valueOf(room);
    // A property that is absent from the map does not count as a change.
    if (!value || SameValue(*value, fixed)) continue;
    changes.push_back(std::string(property.name) + " is fixed at " + fixed + " by the game; the change to " +
                      *value + " is not imported");
  }
  return changes;
}

}  // namespace zoba
