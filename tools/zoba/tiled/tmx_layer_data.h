#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zoba {

// A fault in a map, with the cell (counted from 0, row by row) where it applies.
class MapFault : public std::runtime_error {
 public:
  explicit MapFault(const std::string& what, std::optional<std::size_t> cell = std::nullopt)
      : std::runtime_error(what), cell_(cell) {}
  std::optional<std::size_t> Cell() const { return cell_; }

 private:
  std::optional<std::size_t> cell_;
};

// The global tile ids of a tile layer's <data> as Tiled writes it: CSV, or base64 of
// little-endian 32-bit ids, plain or compressed with zlib or gzip. Exactly cellCount
// ids, else a MapFault; any other encoding or compression is one too.
std::vector<std::uint32_t> DecodeLayerData(std::string_view encoding, std::string_view compression,
                                           std::string_view text, std::size_t cellCount);

}  // namespace zoba
