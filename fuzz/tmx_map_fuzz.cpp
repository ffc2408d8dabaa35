// Any bytes as a TMX map: a room, or faults that name the cause, never anything else.
#include "fuzz/room_map_fuzz.h"
#include "tools/zoba/tiled/tmx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadAnyRoomMap(zoba::ParseTmxMap, data, size);
  return 0;
}
