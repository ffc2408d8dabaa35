#pragma once

#include <cstdint>
#include <span>

namespace data {

// The CRC-32 that zlib, PNG and ZIP use (reflected polynomial 0xEDB88320, starting from
// and finished with all ones): the checksum of each record of the recovery journal.
// Ours, so that every build of the editor, the web page's too, checks journals alike.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace data
