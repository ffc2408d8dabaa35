#include "data/crc32.h"

#include <array>

namespace data {

namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320U;

// The remainder of each byte value, so that a byte costs one look-up.
constexpr std::array<std::uint32_t, 256> kByteRemainders = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < 256; ++byte) {
    std::uint32_t remainder = byte;
    for (int bit = 0; bit < 8; ++bit)
      remainder = (remainder & 1U) ? (remainder >> 1) ^ kPolynomial : remainder >> 1;
    table[byte] = remainder;
  }
  return table;
}();

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFFU;
  for (std::uint8_t byte : bytes) crc = kByteRemainders[(crc ^ byte) & 0xFFU] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFU;
}

}  // namespace data
