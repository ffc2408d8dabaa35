#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/video.h"

namespace draw {

// A memory-image file: the mark 0xFD, the segment and offset of the memory area's start
// address, the data length L, then L bytes in address order; later bytes are ignored.
struct MemoryImageFile {
  static constexpr std::uint8_t kMark = 0xFD;
  static constexpr std::size_t kHeaderBytes = 7;

  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
  std::uint16_t lengthBytes = 0;
  // The data bytes the file holds: the L of its header, fewer when it is cut short.
  std::span<const std::uint8_t> data;

  bool IsComplete() const { return data.size() == lengthBytes; }
};

// Takes a file's bytes apart; "Bad file mode" for a header that is short or unmarked.
// The data may be shorter than its length field: the loaders store it and then fail.
MemoryImageFile DecodeMemoryImage(std::span<const std::uint8_t> file);

// Loads a file's data into a buffer of words, little-endian, from its first word on;
// the stored address plays no part. A file whose data is longer than the buffer is
// refused with "Bad file mode" before anything is stored.
void LoadMemoryImage(platform::Files& files, std::string_view name, std::span<std::int16_t> buffer);

// Loads a file's data to the address stored in it, which must lie in the 4-colour
// display memory (segment 0xB800, 16,384 bytes), else "Bad file mode".
void LoadMemoryImage(platform::Files& files, std::string_view name, platform::Video& video);

// The bytes of a memory-image file, for the tools that write tile sheets and pictures.
std::vector<std::uint8_t> EncodeMemoryImage(std::uint16_t segment, std::uint16_t offset,
                                            std::span<const std::uint8_t> bytes);

}  // namespace draw
