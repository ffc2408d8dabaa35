#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A tile layer's ids as Tiled writes them in base64: compression "" (plain), "zlib" or
// "gzip"; and as CSV, a line a row of 16.
std::string Base64Layer(const std::vector<std::uint32_t>& gids, std::string_view compression);
std::string CsvLayer(const std::vector<std::uint32_t>& gids);

}  // namespace testing_support
