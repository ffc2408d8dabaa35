#include "data/crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

std::uint32_t ZlibCrc32(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(::crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Journals written before the checksum was our own must still read as whole.
TEST(Crc32, GivesZlibsChecksum) {
  std::vector<std::vector<std::uint8_t>> inputs{{}, {0}, {0xFF}, BytesOf("123456789"), BytesOf("ZZRJ")};
  std::vector<std::uint8_t> everyByte;
  for (int round = 0; round < 3; ++round) {
    for (int value = 0; value < 256; ++value)
      everyByte.push_back(static_cast<std::uint8_t>(value * 7 + round));
  }
  inputs.push_back(everyByte);
  for (const auto& bytes : inputs)
    EXPECT_EQ(data::Crc32(bytes), ZlibCrc32(bytes)) << bytes.size() << " bytes";
  // The check value every CRC-32 of this kind is known by.
  EXPECT_EQ(data::Crc32(BytesOf("123456789")), 0xCBF43926U);
}

}  // namespace
