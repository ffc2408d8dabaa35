/*
 * Turns the text of a layer's data into exactly one 32-bit id per cell, or throws a MapFault. CSV
 * is read straight into ids. Base64 goes through up to three steps: text to bytes, bytes unpacked
 * if a compression is named, and bytes joined into ids. The expected cell count goes along on both
 * paths, where it limits the output and settles whether the data is complete.
 */
#include "tools/zoba/tiled/tmx_layer_data.h"

// libb64's C header has no C++ linkage of its own.
extern "C" {
#include <b64/cdecode.h>
}
#include <zlib.h>

#include <array>
#include <charconv>

namespace zoba {

namespace {

constexpr std::size_t kBytesPerId = 4;
constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kFormatAdvice =
    ": save the map with the tile layer format CSV or Base64 (uncompressed, zlib or gzip compressed)";

// zlib's window bits: 15 for a zlib stream, 15 + 16 for a gzip member.
struct Compression {
  std::string_view name;
  int windowBits;
};
constexpr std::array kCompressions{Compression{"zlib", 15}, Compression{"gzip", 31}};

// Blanks and line ends may stand around an id, but a comma must part it from the next. The cell in
// a fault is the index of the id being read.
std::vector<std::uint32_t> CsvIds(std::string_view text, std::size_t cellCount) {
  std::vector<std::uint32_t> ids;
  std::size_t at = 0;
  while (true) {
    at = text.find_first_not_of(kSpace, at);
    if (at == std::string_view::npos) break;
    // Tested before the next id is read, so the list never grows past cellCount however long the
    // text is.
    if (ids.size() == cellCount)
      throw MapFault("the layer holds more than " + std::to_string(cellCount) + " cells");
    std::uint32_t id = 0;
    auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), id);
    // Also catches an empty place between two commas, a minus sign, and a number over 4294967295.
    if (error != std::errc{}) throw MapFault("not a tile id in the CSV", ids.size());
    ids.push_back(id);
    at = text.find_first_not_of(kSpace, static_cast<std::size_t>(end - text.data()));
    if (at == std::string_view::npos) break;
    // The id is already in the list, hence the minus one: "12x" as the first entry is a fault in
    // cell 0.
    if (text[at] != ',') throw MapFault("not a tile id in the CSV", ids.size() - 1);
    // A comma at the very end is accepted, as the next search finds nothing and the loop ends.
    ++at;
  }
  if (ids.size() != cellCount) {
    throw MapFault("the layer holds " + std::to_string(ids.size()) + " cells, not " +
                   std::to_string(cellCount));
  }
  return ids;
}

std::vector<std::uint8_t> Base64Bytes(std::string_view text) {
  std::string code;
  for (char c : text) {
    // Tiled puts line breaks and indentation around the data in XML. They are dropped here, so
    // that any other character outside the alphabet can be refused.
    if (kSpace.find(c) != std::string_view::npos) continue;
    if (kBase64Alphabet.find(c) == std::string_view::npos) throw MapFault("the layer data is not base64");
    code += c;
  }
  // Four characters carry three bytes, and the extra three leave room for an unfinished group. 768
  // bytes come as 1024 characters, which reserves 771; the resize below cuts that to what was
  // decoded.
  std::vector<std::uint8_t> bytes(code.size() / 4 * 3 + 3);
  base64_decodestate state;
  base64_init_decodestate(&state);
  int length = base64_decode_block(code.data(), static_cast<int>(code.size()),
                                   reinterpret_cast<char*>(bytes.data()), &state);
  bytes.resize(static_cast<std::size_t>(length));
  return bytes;
}

// Inflates exactly size bytes, and the stream must end there.
std::vector<std::uint8_t> Inflated(const std::vector<std::uint8_t>& packed, const Compression& compression,
                                   std::size_t size) {
  // The spare byte shows up data that is too long: a stream one byte over ends with size + 1
  // bytes, which LittleEndianIds refuses, and a longer one cannot reach its end. A short stream
  // comes back short and is refused there too.
  std::vector<std::uint8_t> bytes(size + 1);
  z_stream stream{};
  if (inflateInit2(&stream, compression.windowBits) != Z_OK) throw MapFault("cannot unpack the layer data");
  stream.next_in = const_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = bytes.data();
  stream.avail_out = static_cast<uInt>(bytes.size());
  int result = inflate(&stream, Z_FINISH);
  std::size_t produced = bytes.size() - stream.avail_out;
  // Must come before the throw below, or zlib's memory would leak on damaged data.
  inflateEnd(&stream);
  if (result != Z_STREAM_END) {
    throw MapFault("the layer data is not whole " + std::string(compression.name) + " data");
  }
  bytes.resize(produced);
  return bytes;
}

// Takes plain and unpacked bytes alike, and is where their length is checked: 192 cells need 768
// bytes.
std::vector<std::uint32_t> LittleEndianIds(const std::vector<std::uint8_t>& bytes, std::size_t cellCount) {
  if (bytes.size() != cellCount * kBytesPerId) {
    throw MapFault("the layer data holds " + std::to_string(bytes.size()) + " bytes, not " +
                   std::to_string(cellCount * kBytesPerId));
  }
  std::vector<std::uint32_t> ids(cellCount);
  for (std::size_t cell = 0; cell < cellCount; ++cell) {
    const std::uint8_t* id = bytes.data() + cell * kBytesPerId;
    // The lowest byte comes first, so 1, 2, 0, 0 gives 1 + 2 x 256 = 513. The last byte is widened
    // before the shift because a value of 128 or more would not fit a signed int.
    ids[cell] = id[0] | (id[1] << 8U) | (id[2] << 16U) | (static_cast<std::uint32_t>(id[3]) << 24U);
  }
  return ids;
}

std::vector<std::uint32_t> Base64Ids(std::string_view compression, std::string_view text,
                                     std::size_t cellCount) {
  std::vector<std::uint8_t> bytes = Base64Bytes(text);
  if (compression.empty()) return LittleEndianIds(bytes, cellCount);
  for (const Compression& known : kCompressions) {
    if (known.name == compression)
      return LittleEndianIds(Inflated(bytes, known, cellCount * kBytesPerId), cellCount);
  }
  throw MapFault("layer data compressed with \"" + std::string(compression) + "\"" +
                 std::string(kFormatAdvice));
}

}  // namespace

std::vector<std::uint32_t> DecodeLayerData(std::string_view encoding, std::string_view compression,
                                           std::string_view text, std::size_t cellCount) {
  // CSV that names a compression falls through to the fault at the end.
  if (encoding == "csv" && compression.empty()) return CsvIds(text, cellCount);
  if (encoding == "base64") return Base64Ids(compression, text, cellCount);
  std::string format = encoding.empty() ? std::string("layer data as XML tiles")
                                        : "layer data encoded as \"" + std::string(encoding) + "\"";
  throw MapFault(format + std::string(kFormatAdvice));
}

}  // namespace zoba
