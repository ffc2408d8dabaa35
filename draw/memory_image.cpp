/*
 * Converts between raw bytes and memory-image files: a mark byte, then segment, offset and length
 * as low-byte-first words, then the data. Both loaders decode the header, check the declared
 * length against the target, copy the bytes present and only then refuse a short file. A failed
 * load can therefore leave the target partly overwritten. The decoded data is a view, so the file
 * bytes must outlive it.
 */
#include "draw/memory_image.h"

#include <algorithm>
#include <stdexcept>

#include "platform/run_time_error.h"

namespace draw {

namespace {

// The length field is one 16-bit word; 65536 bytes would be recorded as 0.
constexpr std::size_t kMaxDataBytes = 0xFFFF;

[[noreturn]] void BadFileMode() { platform::Raise(platform::ErrorCode::BadFileMode); }

std::uint16_t WordAt(std::span<const std::uint8_t> bytes, std::size_t index) {
  return static_cast<std::uint16_t>(bytes[index] | (bytes[index + 1] << 8));
}

void AppendWord(std::vector<std::uint8_t>& bytes, std::uint16_t word) {
  bytes.push_back(static_cast<std::uint8_t>(word & 0xFFU));
  bytes.push_back(static_cast<std::uint8_t>(word >> 8));
}

// Works on word values, so the result is the same on any host byte order: index 3 replaces the
// high byte of word 1.
void StoreByte(std::span<std::int16_t> buffer, std::size_t index, std::uint8_t value) {
  auto word = static_cast<std::uint16_t>(buffer[index / 2]);
  word = index % 2 == 0 ? static_cast<std::uint16_t>((word & 0xFF00U) | value)
                        : static_cast<std::uint16_t>((word & 0x00FFU) | (value << 8));
  buffer[index / 2] = static_cast<std::int16_t>(word);
}

// The data was stored as far as it went; a file cut short is still refused.
void RequireComplete(const MemoryImageFile& image) {
  if (!image.IsComplete()) BadFileMode();
}

}  // namespace

MemoryImageFile DecodeMemoryImage(std::span<const std::uint8_t> file) {
  if (file.size() < MemoryImageFile::kHeaderBytes || file[0] != MemoryImageFile::kMark) BadFileMode();
  MemoryImageFile image;
  image.segment = WordAt(file, 1);
  image.offset = WordAt(file, 3);
  image.lengthBytes = WordAt(file, 5);
  std::span<const std::uint8_t> rest = file.subspan(MemoryImageFile::kHeaderBytes);
  // Bytes beyond the declared length are ignored, and a short file gives a shorter view: 10
  // declared with 6 present yields 6.
  image.data = rest.first(std::min<std::size_t>(rest.size(), image.lengthBytes));
  return image;
}

void LoadMemoryImage(platform::Files& files, std::string_view name, std::span<std::int16_t> buffer) {
  std::vector<std::uint8_t> file = files.ReadWholeFile(name);
  MemoryImageFile image = DecodeMemoryImage(file);
  // Tests the declared length, not the bytes present, so an oversized image is refused before
  // anything is stored; 4 words accept up to 8 bytes.
  if (image.lengthBytes > 2 * buffer.size()) BadFileMode();
  for (std::size_t i = 0; i < image.data.size(); ++i) StoreByte(buffer, i, image.data[i]);
  RequireComplete(image);
}

void LoadMemoryImage(platform::Files& files, std::string_view name, platform::Video& video) {
  std::vector<std::uint8_t> file = files.ReadWholeFile(name);
  MemoryImageFile image = DecodeMemoryImage(file);
  // The sum is taken in 32 bits: offset 0xFFFF plus length 2 gives 65537 instead of wrapping to 1
  // and passing.
  bool inDisplayMemory =
      image.segment == platform::Video::kDisplaySegment &&
      image.offset + std::uint32_t{image.lengthBytes} <= platform::Video::kDisplayMemoryBytes;
  if (!inDisplayMemory) BadFileMode();
  for (std::size_t i = 0; i < image.data.size(); ++i) {
    video.WriteDisplayMemory(image.offset + static_cast<std::uint32_t>(i), image.data[i]);
  }
  RequireComplete(image);
}

std::vector<std::uint8_t> EncodeMemoryImage(std::uint16_t segment, std::uint16_t offset,
                                            std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxDataBytes) throw std::length_error("a memory-image file holds at most 65535 bytes");
  std::vector<std::uint8_t> file{MemoryImageFile::kMark};
  AppendWord(file, segment);
  AppendWord(file, offset);
  AppendWord(file, static_cast<std::uint16_t>(bytes.size()));
  file.insert(file.end(), bytes.begin(), bytes.end());
  return file;
}

}  // namespace draw
