/*
 * Turns a layer's tile ids into the text that stands inside a map's data element. Base64Layer lays
 * the ids out as bytes, packs them through Deflated if a compression is named, and encodes the
 * result; CsvLayer writes the ids as decimal numbers.
 */
#include "tests/tools/zoba/tiled/layer_encoding.h"

#include <zlib.h>

#include <stdexcept>

extern "C" {
#include <b64/cencode.h>
}

namespace testing_support {

namespace {

std::vector<std::uint8_t> Deflated(const std::vector<std::uint8_t>& bytes, int windowBits) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2");
  }
  // deflateBound gives the largest size the packed data can reach, so one call of deflate with
  // Z_FINISH is enough; the vector is cut to the real length afterwards.
  std::vector<std::uint8_t> packed(deflateBound(&stream, static_cast<uLong>(bytes.size())));
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate");
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

}  // namespace

std::string Base64Layer(const std::vector<std::uint32_t>& gids, std::string_view compression) {
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t gid : gids) {
    // Four bytes an id, lowest first: 0x80000001 becomes 01 00 00 80.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(gid >> shift));
  }
  if (compression == "zlib") bytes = Deflated(bytes, 15);
  // zlib takes 15 as its largest window with a zlib header; adding 16 asks for a gzip header
  // instead.
  if (compression == "gzip") bytes = Deflated(bytes, 31);
  // Base64 needs four characters for three bytes, plus the line breaks: 768 plain bytes make 1024
  // characters, and the buffer has 1544.
  std::string code(2 * bytes.size() + 8, '\0');
  base64_encodestate state;
  base64_init_encodestate(&state);
  int length = base64_encode_block(reinterpret_cast<const char*>(bytes.data()),
                                   static_cast<int>(bytes.size()), code.data(), &state);
  // Writes the last one or two bytes with their padding, so it must follow directly on the block's
  // output.
  length += base64_encode_blockend(code.data() + length, &state);
  code.resize(static_cast<std::size_t>(length));
  // libb64 breaks its lines; Tiled writes one.
  std::erase(code, '\n');
  return "\n   " + code + "\n  ";
}

std::string CsvLayer(const std::vector<std::uint32_t>& gids) {
  std::string csv = "\n";
  for (std::size_t cell = 0; cell < gids.size(); ++cell) {
    csv += std::to_string(gids[cell]);
    // A comma follows each id but the last, and a line ends after 16: id 17 opens the second line.
    if (cell + 1 < gids.size()) csv += (cell + 1) % 16 == 0 ? ",\n" : ",";
  }
  return csv + "\n";
}

}  // namespace testing_support
